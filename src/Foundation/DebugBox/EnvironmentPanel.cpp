/*
 * Shows facts and a few controls on five pages inside one panel. The constructor fixes the pages
 * and their order; OnDraw then lays out a row of tabs, the switch for pointer interception and the
 * page that _selected names. The pages hold no state: their DrawGUI asks the engine, the device or
 * the allocator again in each pass, so the figures follow changes without a refresh.
 */
#include "Foundation/DebugBox/EnvironmentPanel.h"

#include <fmt/format.h>
#include <imgui.h>
#include <malloc.h>

#include "Device/System.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Platform.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Quality.h"
#include "Foundation/DebugBox/Gui.h"

namespace ZUV::Box {
namespace {

using namespace Engine;

void Line(std::string_view label, const auto& value, std::string_view unit = "") {
    Gui::Label(fmt::format("{}{}{}", label, value, unit));
}

struct SystemDump final : ISubPanel {
    std::string Title() const override { return "设备信息"; }
    void DrawGUI() override {
        const Device::SystemInfo& system = Device::Info();
        const Platform::GraphicsDevice& graphics = Platform::Get().graphics;
        Gui::Label("System Information");
        // A size of 0 fills what is left of the window. EndChild has to follow whatever BeginChild
        // returns.
        ImGui::BeginChild("system", {0, 0}, true);
        Line("操作系统：", system.operatingSystem);
        Line("系统内存：", system.memoryMegabytes, "MB");
        Line("处理器：", system.processorType);
        Line("处理器数量：", system.processorCount);
        Line("显卡：", graphics.name);
        Line("显卡类型：", graphics.api);
        Line("显存：", graphics.memoryMegabytes, "MB");
        Line("显卡标识：", graphics.id);
        Line("显卡供应商：", graphics.vendor);
        Line("显卡供应商标识码：", graphics.vendorId);
        Line("设备模式：", system.deviceModel);
        Line("设备名称：", system.deviceName);
        Line("设备类型：", system.deviceType);
        Line("设备标识：", system.uniqueIdentifier);
        ImGui::EndChild();
    }
};

struct ScreenDump final : ISubPanel {
    std::string Title() const override { return "屏幕信息"; }
    void DrawGUI() override {
        const Screen::Metrics& screen = Screen::Get();
        const Platform::Facilities& platform = Platform::Get();
        Gui::Label("Screen Information");
        Line("DPI：", screen.dpi);
        // Relative to a 160 dpi screen: 320 dpi gives 2.
        Line("Density:", screen.dpi / 160);
        // A platform may leave displayMode or toggleFullScreen empty; the line then has no value,
        // and the button below shows but does nothing.
        Line("解析度：", platform.displayMode ? platform.displayMode() : "");
        Gui::Label(fmt::format("分辨率：{}x{}", screen.width, screen.height));
        if (Gui::Button("全屏") && platform.toggleFullScreen) platform.toggleFullScreen();
    }
};

// The heap is the allocator's arenas; large blocks are mapped apart from it.
struct MemoryDump final : ISubPanel {
    std::string Title() const override { return "内存信息"; }
    void DrawGUI() override {
        constexpr std::size_t Megabyte = 1'000'000;
        // arena splits into uordblks, in use, and fordblks, free, while the mapped hblkhd counts
        // wholly as used. With 50 MB of arena, 40 of it in use, and 30 MB mapped, the lines read
        // 80, 70, 10, 50 and 40. Each is rounded down by itself, so used and free may add up to
        // one less than the total.
        const auto memory = mallinfo2();
        Gui::Label("Memory Information");
        Line("总内存：", (memory.arena + memory.hblkhd) / Megabyte, "MB");
        Line("已占用内存：", (memory.uordblks + memory.hblkhd) / Megabyte, "MB");
        Line("空闲中内存：", memory.fordblks / Megabyte, "MB");
        Line("总Corvel堆内存：", memory.arena / Megabyte, "MB");
        Line("已占用Corvel堆内存：", memory.uordblks / Megabyte, "MB");
        if (Gui::Button("卸载未使用的资源")) Assets::UnloadUnused();
        // Returns free heap memory to the system; living objects are untouched.
        if (Gui::Button("使用GC垃圾回收")) malloc_trim(0);
    }
};

struct EnvironmentDump final : ISubPanel {
    std::string Title() const override { return "项目信息"; }
    void DrawGUI() override {
        const ApplicationInfo& info = Application::Info();
        Gui::Label("Project Information");
        Line("项目名称：", info.productName);
        Line("项目ID：", info.identifier);
        Line("项目版本：", info.version);
        Gui::Label("测试数据：False");
        Line("开发构建：", Strings::ToText(Platform::IsDevelopmentBuild()));
        Line("Veltra版本：", info.version);  // The engine is versioned with the game.
        Line("公司名称：", info.companyName);
        if (Gui::Button("退出程序")) Application::Quit();
    }
};

struct QualityOperator final : ISubPanel {
    std::string Title() const override { return "美术品质"; }
    void DrawGUI() override {
        const int level = Quality::Level();
        Gui::Label("Quality Information");
        Line("图形质量：", Quality::Levels[level].name,
             level == 0                                 ? " [最低]"
             : level == std::ssize(Quality::Levels) - 1 ? " [最高]"
                                                        : "");
        // Both steps start from the level read at the top, so the name above can change in the
        // next pass at the earliest.
        if (Gui::Button("降低一级图形质量")) Quality::SetLevel(level - 1);
        if (Gui::Button("提升一级图形质量")) Quality::SetLevel(level + 1);
    }
};

}  // namespace

// The order here is the order of the tabs. The menu constructs panels on a worker, so a page
// should leave engine calls to DrawGUI.
EnvironmentPanel::EnvironmentPanel()
    : _subPanels{std::make_shared<SystemDump>(), std::make_shared<ScreenDump>(), std::make_shared<MemoryDump>(),
                 std::make_shared<EnvironmentDump>(), std::make_shared<QualityOperator>()} {}

void EnvironmentPanel::OnDraw() {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The last tab has no gap after it, hence the added one: 396 units with a gap of 4 give a
    // pitch of 80, so five tabs of 76 and four gaps fill the row.
    const float pitch =
        (ImGui::GetContentRegionAvail().x + style.ItemSpacing.x) / static_cast<float>(_subPanels.size());
    for (std::size_t page = 0; page < _subPanels.size(); ++page) {
        if (page > 0) ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Button,
                              style.Colors[page == _selected ? ImGuiCol_ButtonActive : ImGuiCol_Button]);
        // The title is also the tab's identity in ImGui, so no two pages may share one. A press
        // already decides which page is drawn below.
        if (Gui::Button(_subPanels[page]->Title(), {pitch - style.ItemSpacing.x, 0})) _selected = page;
        ImGui::PopStyleColor();
    }
    // One flag for all the pages; the window asks for it through InterceptTouchEvent while
    // expanded.
    Gui::Toggle("当前页卡拦截事件", _interceptTouchEvent);
    _subPanels[_selected]->DrawGUI();
}

}  // namespace ZUV::Box
