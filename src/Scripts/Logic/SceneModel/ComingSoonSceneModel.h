// The end of the row: a diorama without items that announces more to come. Main thread only.
#pragma once

#include "Engine/Text/WorldText.h"
#include "Scripts/Logic/SceneModel/BaseSceneModel.h"

namespace Quillmere::Scripts::Logic::SceneModel {

class ComingSoonSceneModel final : public BaseSceneModel {
public:
    void OnInit(std::shared_ptr<SceneModelData> data) override;
    void Active(bool) override { Idle(); }
    void Inactive() override { StopIdle(); }
    Task<> Enter() override { return CompletedTask(); }
    Task<> Complete() override { return CompletedTask(); }

    void Read(Field fields) override;

    // The bubble, its text, and the Euler angles that it keeps in the world while the diorama swings.
    Ref<GameObject> popover;
    Ref<WorldText> text;
    Vec3 rotate{0};

private:
    void Update() override;
    void OnRelease() override { _languageChange = {}; }

    void UpdateText();

    Connection _languageChange;
    Vec3 _rawPosition{0};
    float _breathValue = 0;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
