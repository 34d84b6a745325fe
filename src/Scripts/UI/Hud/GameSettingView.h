// The drop-down of a level: the way home, and the switches for sound and vibration. Main thread only.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Task.h"
#include "Engine/UI/Image.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

// A part of the level scene, not a panel of the stack.
class GameSettingView final : public Component {
public:
    // Ignored while the drop-down moves.
    Task<> OpenOrClose();

    // "OnClickMask".
    void Expose(Bindings& bindings) override;

private:
    void Awake() override;

    void OnClickMask();
    void OnClickSound(bool on);
    void OnClickVibrate(bool on);
    void OnClickHome();
    void ActiveScene();

    Ref<Animator> _animator;
    Ref<Image> _soundBanImage;
    Ref<Image> _vibrateBanImage;
    bool _open = false;
    bool _inAnim = false;
    bool _leaving = false;
};

}  // namespace Quillmere::Scripts::UI
