// The nut skins of the game-data asset. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Field.h"

namespace Quillmere::Scripts::Data::Collections::Assets {

struct NutAsset {
    void Read(Engine::Field fields);

    // What ShopConfig::UsingNutSkin selects it by.
    int index = 0;
    // The atlas of its frames, which is loaded only when the skin is used.
    std::string atlasRef;
};

struct RenderAssets {
    void Read(Engine::Field fields);

    std::vector<NutAsset> nutAssets;
    // In one turn of a nut, the same for every skin.
    int frames = 0;
};

}  // namespace Quillmere::Scripts::Data::Collections::Assets
