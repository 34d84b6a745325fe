#include "Foundation/Experiment/ExperimentPanel.h"

#include <fmt/format.h>
#include <imgui.h>

#include "Foundation/DebugBox/DebugBox.h"
#include "Foundation/Experiment/ExperimentClient.h"
#include "Foundation/Experiment/LocalExperiment.h"
#include "Foundation/Experiment/RemoteExperiment.h"

namespace Foundation::Experiment {

using namespace ZUV::Box;

void ExperimentClient::OpenExperimentsPanel() {
    DebugBox::OpenPanel<ExperimentPanel>();
}

void ExperimentPanel::Reload() {
    _models = ExperimentClient::GetAllOpenedExperiments();
}

void ExperimentPanel::OnDraw() {
    if (!ExperimentClient::IsInitialized()) return Gui::Label("分组实验还未初始化成功...");
    if (_models.empty()) return Gui::Label("分组实验为空...");

    Gui::SetFontSize(13);  // So that the longest row fits.
    // Over a copy, as a button may reload the list.
    for (const auto& experiment : std::vector(_models)) {
        ImGui::PushID(experiment->Name().c_str());
        ImGui::Indent(5);
        Gui::Label("实验名:" + experiment->Name());
        Gui::AlignRight(60);
        Gui::Label(experiment->ExperimentMode() == ExperimentMode::Remote ? "远程" : "本地", Gui::Green);
        Gui::Label(fmt::format("实验Id:{}", experiment->Id()));
        DrawGroup(*experiment);
        DrawSwitches(*experiment);
        ImGui::Unindent(5);
        ImGui::Separator();
        ImGui::Dummy({0, 10});
        ImGui::PopID();
    }
}

void ExperimentPanel::DrawGroup(IExperiment& experiment) {
    const ExperimentGroup group = experiment.Group();
    Gui::Label(fmt::format("当前分组:{}【分组数：{}】【来源:{}】",
                           group == ExperimentGroup::Invalidate ? "-" : Engine::EnumName(group),
                           experiment.GroupCount(), Engine::EnumName(experiment.GroupSource())));

    constexpr float DetailsWidth = 68, CancelWidth = 94;
    auto* const remote = dynamic_cast<RemoteExperiment*>(&experiment);
    const bool forced = experiment.GroupSource() == GroupSource::ForceGroup;
    if (remote) {
        Gui::AlignRight(DetailsWidth + (forced ? CancelWidth + ImGui::GetStyle().ItemSpacing.x : 0));
        if (Gui::Button("配置详情", {DetailsWidth, 0}))
            DebugBox::Alert("配置详情为:" + remote->GetEntriesDesc(), MessageType::Info);
    }
    if (!forced) return;
    Gui::AlignRight(CancelWidth);
    if (!Gui::Button("取消强制分组", {CancelWidth, 0})) return;
    if (remote) {
        RemoteExperimentHelper::ClearForceGroup(*remote);
    } else {
        LocalExperimentHelper::ClearForceGroup(dynamic_cast<LocalExperiment&>(experiment));
    }
    DebugBox::Alert("操作成功！", MessageType::Info);
    Reload();
}

void ExperimentPanel::DrawSwitches(const IExperiment& experiment) {
    constexpr int TogglesPerRow = 5;
    ImGui::AlignTextToFramePadding();
    Gui::Label("强制切换分组为:");
    for (int number = 1; number <= std::min(experiment.GroupCount(), static_cast<int>(ExperimentGroup::Z)); ++number) {
        const auto group = static_cast<ExperimentGroup>(number);
        if (number % (TogglesPerRow + 1) != 0) ImGui::SameLine();
        if (bool on = group == experiment.Group(); !Gui::Toggle(std::string(Engine::EnumName(group)), on) || !on)
            continue;
        ExperimentClient::SwitchExperimentIntoGroupForce(experiment.Name(), group, true);
        if (experiment.GroupSource() == GroupSource::DistributeGroup) {
            DebugBox::Alert("切换分组已成功，但当前分组来源为更高优先级的远程下发，目前将无法生效。",
                            MessageType::Info);
        }
    }
    Gui::AlignRight(94);
    if (Gui::Button("清除实验存档", {94, 0})) AskToClose(experiment.Name());
}

void ExperimentPanel::AskToClose(const std::string& name) {
    MessageSlice question(
        MessageType::Warning,
        "请注意:执行此操作将会清除该游戏实验分组存档数据.并且不会真正移除实验，实验将在下次游戏启动时重新创建分组信息("
        "如需移除实验，请前往ZUV/实验/设置)。是否继续",
        "继续", [name, weak = weak_from_this()] {
            ExperimentClient::CloseExperiment(name);
            if (const auto panel = weak.lock()) panel->Reload();
            DebugBox::Alert("清除实验存档成功!", MessageType::Info);
        });
    question.AddMenu("取消");
    DebugBox::Message(std::move(question));
}

}  // namespace Foundation::Experiment
