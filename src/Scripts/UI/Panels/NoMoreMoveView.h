// Says that the board cannot be finished, and offers another bolt or a restart. Main thread only.
#pragma once

#include "Scripts/Architecture/UI/BasePanel.h"

namespace Quillmere::Scripts::UI {

class NoMoreMoveView final : public TweenBasePanel {
    void Awake() override;

    Task<> AddBolt();
    Task<> Restart();
    void Close();
};

}  // namespace Quillmere::Scripts::UI
