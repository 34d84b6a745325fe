/*
 * Holds what the dioramas have in common: the stored record, the main light and an endless
 * side-to-side swing. OnInit has to come before Context, which reads the record that it keeps.
 */
#include "Scripts/Logic/SceneModel/BaseSceneModel.h"

namespace Quillmere::Scripts::Logic::SceneModel {

void BaseSceneModel::Read(Field fields) {
    fields("leftRotate", leftRotate);
    fields("rightRotate", rightRotate);
    fields("angleTime", angleTime);
}

void BaseSceneModel::OnInit(std::shared_ptr<SceneModelData> data) {
    _sceneData = std::move(data);
    _mainLight = Owner().Child("Main Light").Require<Light>();
    _mainLight->SetEnabled(false);
}

SceneModelContext BaseSceneModel::Context() const {
    return {.ID = _sceneData->id,
            .Name = _sceneData->name,
            .BackFirstColor = _sceneData->firstBackColor,
            .BackSecondColor = _sceneData->secondBackColor,
            .GradientOffset = _sceneData->gradientOffset};
}

void BaseSceneModel::Idle() {
    // While the sequence is active it is restarted, not built again, so two swings never turn the
    // same object at once.
    if (_angleSequence.IsActive()) return _angleSequence.Restart();

    const auto turn = [this](float from, float to) {
        // The time grows with the angle, which keeps the speed constant: with the defaults the
        // legs of 5, 10 and 5 degrees take 4, 8 and 4 seconds.
        return Tweens::LocalRotate(Owner(), {0, to, 0}, std::abs(to - from) * angleTime).SetEase(Ease::Linear);
    };
    _angleSequence = Sequence()
                         .Append(turn(0, leftRotate))
                         .Append(turn(leftRotate, -rightRotate))
                         .Append(turn(-rightRotate, 0))
                         .SetLoops(Tween::Forever);
}

void BaseSceneModel::StopIdle() {
    _angleSequence.Pause();
    // Pausing alone would leave the diorama at whatever angle the swing had reached.
    GetTransform().SetRotation(FromEuler(Vec3(0)));
}

Tween Breathe(Object& owner, float& height) {
    return Tweens::To(owner, height, 0.25f, 1.25f).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace Quillmere::Scripts::Logic::SceneModel
