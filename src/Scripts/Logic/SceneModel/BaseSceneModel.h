// A diorama, as the row on the home screen sees it. Main thread only.
#pragma once

#include <memory>

#include "Engine/Animation/Tween.h"
#include "Scripts/Logic/SceneModel/Contexts.h"

namespace Quillmere::Scripts::Logic::SceneModel {

using Data::Models::Scene::SceneModelData;

// Its object has a child "Main Light", which is off until the backdrop switches it on.
class BaseSceneModel : public Component {
public:
    // Once, right after the instantiation. The record is the progress store's own, so it is always up to date.
    virtual void OnInit(std::shared_ptr<SceneModelData> data);
    // It is the one in view: `first` when the home screen opens on it.
    virtual void Active(bool first) = 0;
    // The camera is leaving it.
    virtual void Inactive() = 0;
    // Swings from side to side, starting over at each call.
    virtual void Idle();
    // The shows for its opening and for its last item.
    virtual Task<> Enter() = 0;
    virtual Task<> Complete() = 0;

    const SceneModelData& SceneData() const { return *_sceneData; }
    SceneModelState State() const { return _sceneData->State; }
    Ref<Light> MainLight() const { return _mainLight; }
    // With the id, the name and the backdrop.
    SceneModelContext Context() const;

    void Read(Field fields) override;

    // The swing, in degrees and seconds per degree.
    float leftRotate = 5;
    float rightRotate = 5;
    float angleTime = 0.8f;

protected:
    virtual void OnRelease() = 0;
    // Ends the swing, facing straight ahead.
    void StopIdle();

private:
    void OnDestroy() override { OnRelease(); }

    std::shared_ptr<SceneModelData> _sceneData;
    Ref<Light> _mainLight;
    Tween _angleSequence;
};

// The bobbing of the bubbles over a diorama: moves a member of `owner` up and down for as long as that lives.
Tween Breathe(Object& owner, float& height);

}  // namespace Quillmere::Scripts::Logic::SceneModel
