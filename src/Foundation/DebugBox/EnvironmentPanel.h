// Five pages of facts about the device and the build. Main thread only.
#pragma once

#include "Foundation/DebugBox/DebugPanel.h"

namespace ZUV::Box {

class EnvironmentPanel final : public IDebugPanel {
public:
    EnvironmentPanel();

    std::string Title() const override { return "开发环境"; }
    int Priority() const override { return 10; }
    int Height() const override { return 320; }
    bool InterceptTouchEvent() const override { return _interceptTouchEvent; }
    void OnInitialized() override { _selected = 0; }
    void OnDraw() override;

private:
    std::vector<std::shared_ptr<ISubPanel>> _subPanels;
    std::size_t _selected = 0;
    bool _interceptTouchEvent = false;
};

}  // namespace ZUV::Box
