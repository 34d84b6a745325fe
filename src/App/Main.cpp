/*
 * Starts the game: Launch parses the options and calls Play, which sets up the session, window,
 * sound and links and then stays in the main loop until the game ends.
 */
#include <iostream>

#include "App/Launch.h"
#include "App/Session.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Desktop.h"
#include "Engine/Host/MainLoop.h"
#include "StandIns/Commands.h"
#include "StandIns/System.h"

namespace {

void RunCommand(const std::string& line) {
    // A command without an answer prints nothing. The flush lets a program that reads the output
    // see each answer at once.
    if (const auto answer = StandIns::Commands::Run(line)) std::cout << *answer << std::endl;
}

void Play(const App::Options& options) {
    // Declared first and so destroyed last, after the links, the sound and the window.
    App::Session session(options);
    const Engine::Window window({.title = Engine::Application::Info().productName, .size = options.size});
    const Engine::Connection sound = Engine::Mixer::Open();
    const Engine::Connection links = StandIns::OnOpenUrl().Connect(Engine::OpenOnDesktop);
    session.Start(window.GetDisplay().Metrics());
    Engine::RunMainLoop(window, RunCommand);
}

}  // namespace

int main(int argc, char** argv) {
    return App::Launch(App::Program::Game, argc, argv, Play);
}
