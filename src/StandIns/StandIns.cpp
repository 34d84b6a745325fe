#include "StandIns/StandIns.h"

#include "Engine/Assets/Field.h"
#include "Engine/Core/Application.h"
#include "StandIns/Ads/Ads.h"
#include "StandIns/FoundationPlugins.h"
#include "StandIns/JavaClasses.h"
#include "StandIns/System.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

void InstallAll(Engine::Field device) {
    InstallJava();
    InstallSystem(device);
    InstallFoundationPlugins(device);
    InstallFirebase(device);
    InstallRemoteConfig(device);
    InstallFacebook(device);
    InstallAdjust(device);
    InstallNotifications(device);
    InstallAnalyticsHelpers(device);
    InstallWebView();
    InstallMediationPlugin(device);
    InstallConsent(device);
}

Engine::Path InDataFolder(const std::string& file) {
    return Engine::Application::Info().dataFolder / file;
}

// Allocated once and never destroyed, so a thread still running at exit can read it.
Settings& SharedSettings() {
    static auto& settings = *new Settings;
    return settings;
}

Settings ReadSettings(Engine::Field device) {
    Settings settings;
    device("online", settings.online);
    device("remoteConfig", settings.remoteConfig);
    if (device("mediationHost", settings.mediationHost) &&
        settings.mediationHost.find_first_of("/?#@ ") != std::string::npos) {
        device.At("mediationHost").Fail("expected host:port");
    }
    if (std::string caFile; device("caFile", caFile) && !caFile.empty()) {
        settings.caFile = InDataFolder(caFile);
        if (!Engine::Files().Exists(settings.caFile)) device.At("caFile").Fail("there is no such file");
    }
    return settings;
}

}  // namespace

void Install() {
    Install(Engine::Files().ReadIfExists(InDataFolder("device.json")).value_or("{}"));
}

void Install(std::string_view deviceJson) {
    const std::string name = "device.json";
    // The parser asks for files by name through this function. A reference within device.json gets
    // the same text again, and any other name is an error.
    const auto document = Engine::Document::Parse(name, [&](const std::string& file) {
        if (file != name) throw Engine::AssetError(name, "$ref", "may refer only to this file");
        return std::string(deviceJson);
    });
    Engine::Field::ReadDocument(document, [](Engine::Field device) {
        SharedSettings() = ReadSettings(device);
        InstallAll(device);
    });
}

const Settings& GetSettings() {
    return SharedSettings();
}

}  // namespace StandIns
