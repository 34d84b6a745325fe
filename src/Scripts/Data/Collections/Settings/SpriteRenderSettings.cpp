/*
 * Keeps one cache per nut skin, filed by skin index, and a pointer to the one in use. Loading
 * fills the map, selects the skin stored in the shop config and then subscribes to skin changes,
 * so that every later event moves the pointer and loads that skin's sprites.
 */
#include "Scripts/Data/Collections/Settings/SpriteRenderSettings.h"

#include <stdexcept>

#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/ShopConfig.h"

namespace Quillmere::Scripts::Data::Collections::SpriteRenderSettings {
namespace {

// Points into the map below. A std::map does not move its entries, so later insertions leave the
// pointer good.
NutCache* currentCache = nullptr;

std::map<int, NutCache>& Caches() {
    static auto& caches = *new std::map<int, NutCache>;
    return caches;
}

}  // namespace

void LoadAssets(std::shared_ptr<const Assets::RenderAssets> renderAssets) {
    if (!renderAssets || renderAssets->nutAssets.empty()) throw std::runtime_error("Render asset is empty!");
    for (const Assets::NutAsset& skin : renderAssets->nutAssets) {
        if (!Caches().try_emplace(skin.index, skin.index, renderAssets->frames, skin.atlasRef).second) {
            throw std::invalid_argument(fmt::format("There are two nut skins {}.", skin.index));
        }
    }
    // Selects the stored skin directly, since no event announces it. An index without a skin
    // throws here, before the subscription.
    OnNutSkinChanged(NutSkin());
    LogUtils::DataLog("set atlas asset succeed");
    GameEventHandler::Instance().Register<int>(EventID::OnNutSkinChanged, &OnNutSkinChanged);
}

void OnNutSkinChanged(int index) {
    const auto skin = Caches().find(index);
    // Checked before the pointer moves, so an unknown index leaves the old cache in use.
    if (skin == Caches().end()) throw std::out_of_range(fmt::format("There is no nut skin {}.", index));
    currentCache = &skin->second;
    currentCache->LoadSprites();
}

NutCache& CurrentCache() {
    if (!currentCache) throw std::logic_error("The nut skins have not been loaded.");
    return *currentCache;
}

int NutSkin() {
    return GameArchives::GetConfig<GameConfigs::ShopConfig>().UsingNutSkin();
}

int BackSkin() {
    return GameArchives::GetConfig<GameConfigs::ShopConfig>().UsingBackSkin();
}

}  // namespace Quillmere::Scripts::Data::Collections::SpriteRenderSettings
