/*
 * Sets up one run and takes it down again. The constructor settles on a data folder, locks it,
 * publishes the application's facts and then connects the libraries; Start boots the first scene
 * on top of that. The destructor announces the end and then stops the workers.
 */
#include "App/Session.h"

#include <cstdlib>

#include "App/Wiring.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Workers.h"
#include "Engine/Scene/SceneManager.h"

namespace App {
namespace {

// An unset, empty or relative $XDG_DATA_HOME falls through to $HOME, and without that it throws.
Engine::Path DefaultDataFolder() {
    // A relative $XDG_DATA_HOME is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Engine::Path(data) / "quillmere";
    if (const char* home = std::getenv("HOME"); home && *home) return Engine::Path(home) / ".local/share/quillmere";
    throw std::runtime_error("There is no home folder to keep the data in; name a folder with --data-dir.");
}

}  // namespace

// The lock is built from _dataFolder, so that member has to stay declared first.
Session::Session(const Options& options)
    : _dataFolder(std::filesystem::absolute(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder)),
      _lock(_dataFolder),
      _firstScene(options.firstScene) {
    Engine::Application::Info() = {
        .identifier = options.package,
        .version = QUILLMERE_VERSION,
        .productName = "Quillmere",
        .companyName = "Quillmere",
        .dataFolder = _dataFolder,
    };
    if (!options.extraAssets.empty()) Engine::Assets::Mount(options.extraAssets);
    RegisterComponents();
    ConnectLibraries();
}

// The lock is released only after this body, so the folder is still held while the workers finish.
Session::~Session() {
    Engine::Application::NotifyQuit();
    Engine::Workers::Shutdown();
}

void Session::Start(const Engine::Screen::Metrics& screen) {
    Engine::Screen::Set(screen);
    Engine::SceneManager::Boot(_firstScene);
    // A phone gives a new app the focus once it is up, and the libraries take that for its launch.
    Engine::LogExceptions([] { Engine::Application::OnFocus()(true); });
}

}  // namespace App
