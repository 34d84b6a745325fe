// The base of the player's configs. Main thread only.
//
// A config is a typed view of one preference archive and keeps no values: a read is answered from the archive's
// memory, and a write is persisted in the background. Archive names, keys and defaults are a stored format.
#pragma once

#include <memory>
#include <string>

#include "Foundation/Archive/IArchive.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class BaseGameConfig {
public:
    // Opens the archive of that name; every key can be read when this returns.
    explicit BaseGameConfig(std::string key);
    virtual ~BaseGameConfig() = default;

    void LoadConfig();

    std::string Key;
    std::shared_ptr<Foundation::Archive::IPreferenceArchive> Archive;
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
