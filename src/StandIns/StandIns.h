// The desktop's stand-ins for everything that a phone and the vendors would supply; docs/device.md describes them.
//
// A stand-in has one function, void InstallX(Engine::Field device), which is listed in StandIns.cpp. It reads its own
// keys of device.json from `device` (a key that no stand-in reads is an error) and provides its services.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/FileSystem.h"

namespace StandIns {

// Installs every stand-in, as scripted by device.json in the data folder if there is one. Once, on the main thread,
// before any library starts. Throws Engine::AssetError for a malformed file.
void Install();
// The same, with this text in place of the file's.
void Install(std::string_view deviceJson);

// The keys of device.json that concern more than one stand-in. Any thread may read them after Install.
struct Settings {
    bool online = true;
    std::map<std::string, std::string> remoteConfig;
    std::string mediationHost;  // "host:port", or empty.
    Engine::Path caFile;        // Absolute, or empty.
};

const Settings& GetSettings();

}  // namespace StandIns
