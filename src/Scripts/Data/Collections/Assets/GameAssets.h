// The game's authored data, loaded at the start from "Assets/GameAsset" and handed out to the facades.
// Main thread only.
#pragma once

#include <memory>

#include "Scripts/Data/Collections/Assets/LevelAssets.h"
#include "Scripts/Data/Collections/Assets/LocaleAssets.h"
#include "Scripts/Data/Collections/Assets/RenderAssets.h"
#include "Scripts/Data/Collections/Assets/SceneModelAssets.h"

namespace Quillmere::Scripts::Data::Collections::Assets {

struct GameAssets {
    // The level sets are named assets; the other parts are written in place.
    void Read(Engine::Field fields);

    std::shared_ptr<const LevelAssets> levelAssetsA;
    // Room for a second set. The game does not play it.
    std::shared_ptr<const LevelAssets> levelAssetsB;
    std::shared_ptr<const RenderAssets> renderAssets;
    std::shared_ptr<const LocaleAssets> localeAssets;
    std::shared_ptr<const SceneModelAssets> sceneModelAssets;
};

}  // namespace Quillmere::Scripts::Data::Collections::Assets
