// Plays the whole real application from code: offscreen, on a virtual clock, drawing only when asked. One to a process;
// main thread only. Points are window pixels from the top left.
//
//     TEST(Settings, SurviveARestart) {
//         Testing::RunEarlierProcess([] {
//             Drive::Driver game;
//             game.Click("settingsButton");
//             game.Click("soundToggle");
//         });
//         Drive::Driver game;
//         game.Click("settingsButton");
//         game.WaitForText("Off");
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "App/Session.h"
#include "Engine/Host/Window.h"
#include "Engine/Scene/Input.h"
#include "drive/CountingNew.h"
#include "drive/State.h"

namespace Drive {

class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    // How long the waits below go on before they throw, with the game's state in the message.
    static constexpr double Patience = 20;

    // Starts the application and runs its first frame. The size defaults to 540x960, and the data folder to the one
    // that the process already has, as a test's does. `deviceJson`, if given, is first written there as device.json.
    explicit Driver(App::Options options = {}, std::string_view deviceJson = {});

    // Worker jobs that are due finish between the frames. In the background only the clock moves.
    void Wait(double seconds);
    void WaitFrames(int frames);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                   double limitSeconds = Patience);
    void WaitForScene(std::string_view scene);
    void WaitForPanel(std::string_view panel);
    void WaitForText(std::string_view text);
    // Named as for State::FindButton. Gives the button's point once a tap would reach it and it stands still.
    Engine::Vec2 WaitForButton(std::string_view name);

    // Input takes the real path, and each step of it a frame. None arrives in the background.
    void Click(std::string_view button) { Tap(WaitForButton(button)); }
    void Tap(Engine::Vec2 point);
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();
    void Type(std::string_view text);
    void PressKey(Engine::Input::Key key);

    // Sends the window to the background, and brings it back.
    void Pause();
    void Resume();
    void Resize(Engine::WindowSize size);
    // A developer's command line, and its answer if it has one.
    std::optional<std::string> Command(const std::string& line);
    // Ends the application in order, as destruction does. Only the outbox may be read afterwards.
    void Quit();

    State Look() const { return State::Observe(_display); }
    const Engine::Display& GetDisplay() const { return _display; }
    // Draws the whole window. The first one opens the graphics context: Shot().SavePng("home.png").
    Engine::Graphics::Screenshot Shot();

    struct FrameCosts {
        double medianMilliseconds = 0;
        double p99Milliseconds = 0;
        // Averages for one frame.
        double logicMilliseconds = 0;
        double drawCalls = 0;
        double allocations = 0;
    };
    // Runs that many frames and draws each to completion.
    FrameCosts Measure(int frames);

    // What a stand-in has been told, in this run and in earlier ones.
    static std::vector<Engine::Json> Outbox(const std::string& name);
    // The "params" of each event of that name in an outbox.
    static std::vector<Engine::Json> Events(const std::string& outbox, std::string_view event);

private:
    void Feed(const std::function<void()>& input);
    Engine::Graphics::Statistics Draw();

    Engine::Display _display;
    std::optional<App::Session> _session;
    std::optional<Engine::Window> _window;
    Engine::Vec2 _pointer{0};
};

}  // namespace Drive
