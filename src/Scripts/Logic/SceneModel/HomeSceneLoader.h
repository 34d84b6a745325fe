// The row of dioramas: loads it, keeps the one in view active, and moves along it. Main thread only.
//
// Positions count from 1, and a diorama's position is its id. The coming-soon diorama stands after the last.
#pragma once

#include <vector>

#include "Scripts/Logic/GameHome/HomeCamera.h"
#include "Scripts/Logic/SceneModel/BaseSceneModel.h"

namespace Quillmere::Scripts::Logic::SceneModel {

// The home lock ends with it: whatever held a count has gone with the scene.
class HomeSceneLoader final : public Component {
public:
    // Loads one diorama after another, and shows the first unfinished one or else the last real one.
    Task<> LaunchScene();

    // Ignored during a cut, under the home lock, and at the row's end.
    void NextScene() { Step(1); }
    void LastScene() { Step(-1); }

    int ModelCount() const { return static_cast<int>(_models.size()); }
    int ActiveIndex() const { return _activeID; }
    bool NoLast() const { return _activeID <= 1; }
    bool NoNext() const { return _activeID >= ModelCount(); }

    void Read(Field fields) override;
    // "NextScene" and "LastScene".
    void Expose(Bindings& bindings) override;

    Ref<GameHome::HomeCamera> homeCamera;
    // A parent for each position.
    std::vector<Ref<GameObject>> scenesTrans;

private:
    void OnDestroy() override;

    void Step(int direction);
    bool AimCamera();
    void ActiveCamera();
    void PostSceneChanged();
    void OnChangeStart();
    void OnChangeEnd();
    void OnSceneModelComplete(SceneModelContext context);

    // Of the position `_activeID`.
    BaseSceneModel& ChosenModel() const { return *_models.at(_activeID - 1); }
    SceneModelContext ChosenContext() const;

    std::vector<Ref<BaseSceneModel>> _models;
    // Follows `_activeID` when the camera has arrived.
    Ref<BaseSceneModel> _currentSceneModel;
    int _activeID = 0;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
