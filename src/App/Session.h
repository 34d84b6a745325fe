// One run of the application, from taking its data folder to the last write. One to a process; main thread only.
#pragma once

#include <string>

#include "App/Options.h"
#include "Engine/Host/FolderLock.h"

namespace App {

class Session {
public:
    // Takes the data folder and wires the libraries. Throws when the folder or its device.json cannot be used.
    explicit Session(const Options& options);
    // Pauses the application, tells it of the end and waits for its writers.
    ~Session();

    // Starts the libraries and the first scene, on a screen of these metrics.
    void Start(const Engine::Screen::Metrics& screen);

private:
    Engine::Path _dataFolder;
    Engine::FolderLock _lock;
    std::string _firstScene;
};

}  // namespace App
