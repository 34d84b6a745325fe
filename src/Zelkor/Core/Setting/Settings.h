// The bases of the framework's settings. An asset is assets/resources/Settings/CLASS.json, keyed by member name.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Assets/Assets.h"
#include "Zelkor/Core/Log/Logger.h"
#include "Zelkor/Core/TypeName.h"

namespace Zelkor::Core::Setting {

struct IVerifiable {
    virtual ~IVerifiable() = default;
    virtual bool IsValid() const { return true; }
};

struct SerializeSetting : IVerifiable {
    static constexpr std::string_view SettingSavePath = "Assets/Zelkor/Resources/Settings";

    // Null when there is no such asset. Main thread only.
    template <class T>
    static std::shared_ptr<const T> LoadSetting() {
        return Engine::Resources::Load<T>("Settings/" + ShortName(typeid(T)));
    }

    void Read(Engine::Field fields);

    bool Enable = true;
    Log::LogLevel LogLevel{-2};  // All but Debug.
};

struct ModuleSetting : SerializeSetting {
    void Read(Engine::Field fields);

    bool AutoInit = true;
    bool Debug = false;
};

struct ExtensionSetting : SerializeSetting {};

struct CoreSetting : ModuleSetting {};

// A block inside a module's asset.
struct ServiceSetting : IVerifiable {
    void Read(Engine::Field fields);

    bool Enable = true;
    Log::LogLevel LogLevel = Log::LogLevel::All;
};

// Missing settings silence their logger.
template <class Pointer>
Log::LogLevel MaskOf(const Pointer& setting) {
    return setting ? setting->LogLevel : Log::LogLevel::None;
}

// One block of an asset, or null without the asset.
template <class Asset, class Block>
const Block* BlockOf(const std::shared_ptr<const Asset>& asset, Block Asset::* block) {
    return asset ? &(*asset.*block) : nullptr;
}

}  // namespace Zelkor::Core::Setting
