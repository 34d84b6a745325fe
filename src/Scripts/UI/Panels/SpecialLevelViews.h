// The panels on the way into and out of a special level. Main thread only.
#pragma once

#include "Scripts/Architecture/UI/BasePanel.h"

namespace Quillmere::Scripts::UI {

// Offers the special level that follows the classic one just won.
class SpecialEntryView final : public TweenBasePanel {
    void Awake() override;

    Task<> ClickPlay();
    void ClickSkip();
};

// Asks before a special level is given up.
class SpecialQuitView final : public TweenBasePanel {
    void Awake() override;

    void Confirm();
    void Close();
};

}  // namespace Quillmere::Scripts::UI
