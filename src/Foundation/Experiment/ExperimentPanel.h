// Lists the open experiments in the debug box, where a tester can force their groups. Main thread only.
#pragma once

#include "Foundation/DebugBox/DebugPanel.h"
#include "Foundation/Experiment/IExperiment.h"

namespace Foundation::Experiment {

class ExperimentPanel final : public ZUV::Box::IDebugPanel, public std::enable_shared_from_this<ExperimentPanel> {
public:
    std::string Title() const override { return "分组实验"; }
    int Priority() const override { return 70; }
    int Height() const override { return 600; }
    bool InterceptTouchEvent() const override { return true; }
    void OnInitialized() override { Reload(); }
    void OnEnable() override { Reload(); }
    void OnDraw() override;

private:
    void Reload();
    void DrawGroup(IExperiment& experiment);
    void DrawSwitches(const IExperiment& experiment);
    void AskToClose(const std::string& name);

    std::vector<std::shared_ptr<IExperiment>> _models;
};

}  // namespace Foundation::Experiment
