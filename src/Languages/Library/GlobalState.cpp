#include "Languages/Library/GlobalState.h"

#include <regex>

#include "Device/System.h"
#include "Engine/Render/Sprite.h"
#include "Languages/Library/LanguageExtension.h"
#include "Languages/Library/LocaleRuntime.h"

namespace Languages::Library {

std::shared_ptr<const Engine::Sprite> GlobalState::DefaultImageFetcher::FetchImage(const std::string& path) {
    static const auto& ResourcesRegex = *new std::regex(R"(\/Resources\/(.*)(\.png|\.jpg))");
    std::smatch match;
    if (!std::regex_search(path, match, ResourcesRegex)) return nullptr;
    try {
        return Engine::Assets::Load<Engine::Sprite>(Engine::Resources::NameOf(match[1]));
    } catch (const Engine::AssetError&) {
        return nullptr;
    }
}

GlobalState::GlobalState() {
    const Device::SystemLanguage device = Device::Info().language;
    if (device != Device::SystemLanguage::Unknown) _language = LanguageExtension::ToLocal(device);
}

GlobalState& GlobalState::Instance() {
    static auto& instance = *new GlobalState;
    return instance;
}

LocalLanguage GlobalState::DefaultLanguage() {
    return LocaleRuntime::Instance().GetDefaultLanguage();
}

std::string_view GlobalState::LocaleLanguageCode() const {
    return LanguageExtension::ToCode(_language);
}

void GlobalState::SetLocaleLanguage(LocalLanguage language) {
    _language = language;
    OnLanguageChangedEvent(LanguageExtension::ToSystem(language));
    OnLocalLanguageChangedEvent(language);
}

void GlobalState::SetLocaleLanguage(Device::SystemLanguage language) {
    SetLocaleLanguage(LanguageExtension::ToLocal(language));
}

std::shared_ptr<const Engine::Sprite> GlobalState::LoadImage(const std::string& path) {
    if (!_fetcher) _fetcher = std::make_shared<DefaultImageFetcher>();
    return _fetcher->FetchImage(path);
}

}  // namespace Languages::Library
