// The stored progress of the dioramas, as numbers of SceneModelState and SceneItemState. Main thread only.
#pragma once

#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class SceneModelConfig : public BaseGameConfig {
public:
    using BaseGameConfig::BaseGameConfig;

    int GetSceneModelState(int id) const;
    void SaveSceneModelState(int id, int state);
    int GetSceneItemState(int sceneModelID, int id) const;
    void SaveSceneItemState(int sceneModelID, int id, int state);
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
