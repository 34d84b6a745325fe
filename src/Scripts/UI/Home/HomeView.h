// What lies over the dioramas: the star counter, the play and settings buttons, and the diorama's name between its two
// arrows. It makes way while a diorama celebrates its completion. Main thread only.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Task.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Logic/SceneModel/Contexts.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

class CubeButton;
class DuangButton;

// The arrows are bound in the scene. Call nothing here before it is awake.
class HomeView final : public Component {
public:
    void Init(Action onClickPlay, Action onClickSetting);
    // The screen has been uncovered: the play button pulses.
    void OnEnter();

    // Where a won star flies to, in the world.
    Vec3 StarEndPos() const { return _star->transform.Position(); }

    // Does nothing unless the overlay is hidden.
    Task<> ShowTween();
    Task<> HideTween();

    // `index` is the number to show.
    void UpdateLevelIndex(int index);
    void UpdateStarAmount(int amount);
    void UpdateSceneName();

private:
    void Awake() override;
    void OnSceneModelChanged(const Logic::SceneModel::SceneModelContext& context);
    void OnSceneModelStartComplete(const Logic::SceneModel::SceneModelContext&) { HideTween(); }
    void OnSceneModelUnlock(const Logic::SceneModel::SceneModelContext&) { ShowTween(); }
    Task<> Animate(std::string trigger);

    Ref<Animator> _animator;
    Ref<GameObject> _star;
    Ref<CubeButton> _settingButton;
    Ref<DuangButton> _playButton;
    Ref<Image> _leftArrow;
    Ref<Image> _rightArrow;
    Ref<Label> _starAmount;
    Ref<Label> _levelIndex;
    Ref<Label> _sceneModelName;
    bool _hide = false;
    int _currentSceneID = 0;
};

}  // namespace Quillmere::Scripts::UI
