/*
 * Records which skin of each kind is in use and which ones are owned. Backgrounds and nuts share
 * one code path, and a small constant record per kind supplies the keys, the analytics name and
 * the event that differ. Owning and using are stored apart, so unlocking a skin does not put it
 * on.
 */
#include "Scripts/Data/GameConfigs/ShopConfig.h"

#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"

namespace Quillmere::Scripts::Data::GameConfigs {
namespace {

// What tells one kind of skin from the other. The key texts are stored format: changing one
// orphans what players have saved.
struct SkinKind {
    std::string_view usingKey;
    std::string_view ownedKey;
    std::string_view analyticsName;
    EventID changed;
};

constexpr SkinKind Back{"key_using_back", "key_owned_back", "theme", EventID::OnBackSkinChanged};
constexpr SkinKind Nut{"key_using_nut", "key_owned_nut", "nut", EventID::OnNutSkinChanged};
constexpr int Owned = 1;

// Background 3 is kept under "key_owned_back_3".
std::string OwnedKey(const SkinKind& kind, int index) {
    return fmt::format("{}_{}", kind.ownedKey, index);
}

void UseSkin(ShopConfig& shop, const SkinKind& kind, int index) {
    const int before = shop.Archive->GetInt(kind.usingKey);
    // Without this, choosing the current skin again would report and announce a change that did
    // not happen.
    if (before == index) return;

    const std::string name(kind.analyticsName);
    AnalysisManager::SendNormalEvent(name + "_change_success", {{name + "_before", std::to_string(before)},
                                                                {name + "_after", std::to_string(index)}});
    // Stored before the event is posted, so a listener that asks the shop for the skin in use gets
    // the new one.
    shop.Archive->SetInt(kind.usingKey, index);
    GameEventHandler::Instance().PostEvent(kind.changed, index);
    // Built from both stored values after the write, whichever kind changed: background 2 with nut
    // 5 gives "2,5".
    AnalysisManager::SetUserProperty("skin_mode", fmt::format("{},{}", shop.UsingBackSkin(), shop.UsingNutSkin()));
}

}  // namespace

int ShopConfig::UsingBackSkin() const {
    return Archive->GetInt(Back.usingKey);
}

void ShopConfig::SetUsingBackSkin(int index) {
    UseSkin(*this, Back, index);
}

int ShopConfig::UsingNutSkin() const {
    return Archive->GetInt(Nut.usingKey);
}

void ShopConfig::SetUsingNutSkin(int index) {
    UseSkin(*this, Nut, index);
}

bool ShopConfig::IsBackUnlock(int index) const {
    return Archive->GetInt(OwnedKey(Back, index)) == Owned;
}

void ShopConfig::UnlockBack(int index) {
    Archive->SetInt(OwnedKey(Back, index), Owned);
}

bool ShopConfig::IsNutUnlock(int index) const {
    return Archive->GetInt(OwnedKey(Nut, index)) == Owned;
}

void ShopConfig::UnlockNut(int index) {
    Archive->SetInt(OwnedKey(Nut, index), Owned);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
