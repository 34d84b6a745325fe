// The base for a config that is stored as one whole record rather than key by key. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Foundation/Archive/Archives.h"

namespace Quillmere::Scripts::Data::GameConfigs {

template <class T>
class BaseGameData {
public:
    // The archive stays closed until LoadConfig.
    explicit BaseGameData(std::string key) : Key(std::move(key)) {}

    void LoadConfig() { Archive = Foundation::Archive::Archives::GetJsonArchive<T>(Key); }
    // Writes the archive's live value in the background. Does nothing before LoadConfig.
    void SaveConfig() {
        if (Archive) Archive->Save();
    }

    std::string Key;
    std::shared_ptr<Foundation::Archive::IJsonArchive<T>> Archive;
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
