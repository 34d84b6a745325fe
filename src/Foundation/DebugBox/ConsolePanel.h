// Shows the captured log lines, filtered by level and text. Main thread only.
#pragma once

#include "Foundation/DebugBox/DebugPanel.h"
#include "Foundation/DebugBox/ListView.h"
#include "Foundation/DebugBox/LogCache.h"

namespace ZUV::Box {

class ConsolePanel final : public IDebugPanel {
public:
    std::string Title() const override { return "系统日志"; }
    int Priority() const override { return 20; }
    int Height() const override { return 560; }
    bool InterceptTouchEvent() const override { return true; }
    // Starts the capture, which outlasts the panel.
    void OnInitialized() override;
    void OnDraw() override;
    void OnDestroy() override;

    void Clear();

    std::string SearchFilter;

private:
    // These two are true when they have changed the filter.
    bool DrawLevels();
    bool DrawTools();
    void DrawList();
    void DrawDetails();

    // Shared by every console.
    static inline int _logLevel = 63;

    // Shared with the handler, which may be running on another thread when the panel ends.
    std::shared_ptr<std::atomic<int>> _modifyCount = std::make_shared<std::atomic<int>>(1);
    Engine::Connection _dataChanged;
    LogEntries _listEntries;
    std::shared_ptr<const LogEntry> _selectedEntry;
    ListViewState _listViewState{.rowHeight = 20};
    bool _isRegex = false;
    bool _lockScroll = false;
    bool _rewindDetails = false;
};

}  // namespace ZUV::Box
