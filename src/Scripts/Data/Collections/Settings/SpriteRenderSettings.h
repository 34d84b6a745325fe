// The nut skins, and which of them is in use. Main thread only, and only after GameArchives::RegisterArchives.
#pragma once

#include <memory>

#include "Scripts/Data/Collections/Assets/RenderAssets.h"
#include "Scripts/Data/Collections/NutCache.h"

namespace Quillmere::Scripts::Data::Collections::SpriteRenderSettings {

// Loads the skin in use, and follows its changes from then on. Once, before any nut exists, so that the cache has
// switched by the time the nuts hear of a change. Throws without skins, and for two with one index.
void LoadAssets(std::shared_ptr<const Assets::RenderAssets> renderAssets);

// Throws out_of_range, and changes nothing, for a skin that does not exist.
void OnNutSkinChanged(int index);
// Throws before LoadAssets.
NutCache& CurrentCache();

int NutSkin();
int BackSkin();

}  // namespace Quillmere::Scripts::Data::Collections::SpriteRenderSettings
