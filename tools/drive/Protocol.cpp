/*
 * Turns one line of text into one call on the driver and its outcome into one JSON answer. Execute
 * splits off the command's name and passes the rest to Run, which takes the arguments through
 * Words and picks the driver's method. Arguments are checked in full before the driver is called,
 * so a line that doesn't fit changes nothing in the game. Whatever throws on the way, a bad
 * argument or a wait in vain, comes back as an "error" answer, and the next line can follow.
 */
#include "drive/Protocol.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Strings.h"

namespace Drive {
namespace {

using namespace Engine;

// 30 days, which is 155,520,000 frames and so still fits the int that the driver counts them in.
constexpr double LongestWaitSeconds = 30 * 24 * 3600;
constexpr int MostFrames = 1'000'000;
constexpr float FarthestPixel = 1e6f;

// The words of a command line, taken from the left. Each taker throws when the line does not fit.
class Words {
public:
    // Holds only a view, so the line must outlive this object.
    explicit Words(std::string_view line) : _rest(Strings::Trim(line)) {}

    std::string_view Word() {
        // Without a blank the search gives npos and the word is all that is left; at the end of
        // the line it is empty.
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
        // Trimming lets several blanks stand between words: "tap  10 20" leaves "10 20".
        _rest = Strings::Trim(_rest.substr(word.size()));
        return word;
    }

    // The takers below end the line.
    void Nothing() const {
        if (!_rest.empty()) throw std::invalid_argument(fmt::format(R"(unexpected "{}")", _rest));
    }
    // Keeps the blanks inside, so "type hello world" types both words.
    std::string Text() const {
        if (_rest.empty()) throw std::invalid_argument("an argument is missing");
        return std::string(_rest);
    }
    template <class T>
    T Number(T least, T most) {
        const T number = TakeNumber(least, most);
        // Refuses leftovers: "wait 2 3" throws over the "3".
        Nothing();
        return number;
    }
    Vec2 Point() {
        // Taken in a statement of its own because x stands first; Number then takes y and ends the
        // line.
        const float x = TakeNumber(-FarthestPixel, FarthestPixel);
        return {x, Number(-FarthestPixel, FarthestPixel)};
    }

private:
    template <class T>
    T TakeNumber(T least, T most) {
        const std::string_view word = Word();
        // An empty optional compares as less than any number, so text that doesn't parse fails the
        // first test and is never dereferenced. NaN fails it too.
        if (const auto number = Strings::Parse<T>(word); number >= least && number <= most) return *number;
        throw std::invalid_argument(fmt::format(R"(expected a number from {} to {}, not "{}")", least, most, word));
    }

    std::string_view _rest;
};

Input::Key ParseKey(const std::string& name) {
    using enum Input::Key;
    static const std::map<std::string, Input::Key> keys{
        {"Backspace", Backspace}, {"Delete", Delete}, {"Enter", Enter},
        {"Escape", Escape},       {"Tab", Tab},       {"Left", Left},
        {"Right", Right},         {"Up", Up},         {"Down", Down},
        {"Home", Home},           {"End", End},       {"PageUp", PageUp},
        {"PageDown", PageDown}};
    // Names must match in case as well: "enter" is refused.
    if (!keys.contains(name)) throw std::invalid_argument(fmt::format(R"(there is no key "{}")", name));
    return keys.at(name);
}

Json ToJson(const Driver::FrameCosts& costs) {
    // Keeps three decimals: 1.23456 becomes 1.235.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return {{"p50_ms", rounded(costs.medianMilliseconds)},
            {"p99_ms", rounded(costs.p99Milliseconds)},
            {"logic_ms", rounded(costs.logicMilliseconds)},
            {"draw_calls", rounded(costs.drawCalls)},
            {"allocations", rounded(costs.allocations)}};
}

Json Run(Driver& driver, std::string_view command, Words words) {
    // The answer for commands that have nothing to tell; "frames" and "state" replace it whole,
    // and "command" adds to it.
    Json answer{{"ok", true}};
    if (command == "wait") {
        driver.Wait(words.Number(0.0, LongestWaitSeconds));
    } else if (command == "tap") {
        driver.Tap(words.Point());
    } else if (command == "click") {
        driver.Click(words.Text());
    } else if (command == "press") {
        driver.Press(words.Point());
    } else if (command == "move") {
        driver.Move(words.Point());
    } else if (command == "release") {
        words.Nothing();
        driver.Release();
    } else if (command == "type") {
        driver.Type(words.Text());
    } else if (command == "key") {
        driver.PressKey(ParseKey(words.Text()));
    } else if (command == "pause") {
        words.Nothing();
        driver.Pause();
    } else if (command == "resume") {
        words.Nothing();
        driver.Resume();
    } else if (command == "resize") {
        driver.Resize(App::ParseSize(words.Text()));
    } else if (command == "command") {
        if (const auto reply = driver.Command(words.Text())) answer["answer"] = *reply;
    } else if (command == "quit") {
        words.Nothing();
        // Only requests the end. The serving loop sees the request after this call and quits the
        // driver before it prints the answer.
        Application::Quit();
    } else if (command == "shot") {
        const Path file = words.Text();
        driver.Shot().SavePng(file);
    } else if (command == "frames") {
        answer = ToJson(driver.Measure(words.Number(1, MostFrames)));
    } else if (command == "state") {
        words.Nothing();
        answer = driver.Look().ToJson();
    } else {
        // Execute puts the command's name in front of this, as of every error.
        throw std::invalid_argument("there is no such command");
    }
    return answer;
}

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
    Words words(line);
    // Stays outside the try block because the error message needs it. An empty line gives an empty
    // name, which Run refuses.
    const std::string_view command = words.Word();
    try {
        return Run(driver, command, words);
    } catch (const std::exception& error) {
        return {{"error", fmt::format("{}: {}", command, error.what())}};
    }
}

}  // namespace Drive
