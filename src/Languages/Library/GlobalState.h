// The current language, and who wants to know when it changes. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Device/SystemLanguage.h"
#include "Engine/Core/Event.h"
#include "Languages/Library/LocalLanguage.h"

namespace Engine {
struct Sprite;
}

namespace Languages::Library {

// Marks the components that keep themselves in the current language.
class ILocaleComponent {
public:
    virtual ~ILocaleComponent() = default;
};

class IImageFetcher {
public:
    virtual ~IImageFetcher() = default;
    // Null when there is no such picture.
    virtual std::shared_ptr<const Engine::Sprite> FetchImage(const std::string& path) = 0;
};

class GlobalState {
public:
    // Finds "Assets/Resources/Flags/en.png" as the resource "Flags/en".
    class DefaultImageFetcher : public IImageFetcher {
    public:
        std::shared_ptr<const Engine::Sprite> FetchImage(const std::string& path) override;
    };

    // Starts in the device's language, or in English when that is unknown.
    static GlobalState& Instance();
    static LocalLanguage DefaultLanguage();

    LocalLanguage LocaleLanguage() const { return _language; }
    std::string_view LocaleLanguageCode() const;
    // Stores the language and then raises the two change events, also when it was current already. What a handler
    // throws reaches the caller.
    void SetLocaleLanguage(LocalLanguage language);
    void SetLocaleLanguage(Device::SystemLanguage language);

    // Null restores the default.
    void SetFetcher(std::shared_ptr<IImageFetcher> fetcher) { _fetcher = std::move(fetcher); }
    std::shared_ptr<const Engine::Sprite> LoadImage(const std::string& path);

    Engine::Event<Device::SystemLanguage> OnLanguageChangedEvent;
    Engine::Event<LocalLanguage> OnLocalLanguageChangedEvent;
    // Raised by a component before each of its bindings.
    Engine::Event<ILocaleComponent&> OnLocaleComponentInitializer;

private:
    GlobalState();

    LocalLanguage _language = LocalLanguage::English;
    std::shared_ptr<IImageFetcher> _fetcher;
};

}  // namespace Languages::Library
