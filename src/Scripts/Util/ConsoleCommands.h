// The named commands that a debug console can list and run. Main thread only.
//
//     ConsoleCommands::Register("back_style", "change home back gradient style", &ChangeStyle);
//     ConsoleCommands::Execute("back_style 2");
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace Quillmere::Scripts::Util::ConsoleCommands {

struct Command {
    std::string description;
    // False, having done nothing, when the words do not fit the parameters.
    std::function<bool(std::span<const std::string> words)> run;
};

// By name.
std::map<std::string, Command>& All();

// Runs a name and its arguments, which blanks set apart. False for an unknown name or for arguments that do not fit.
bool Execute(std::string_view line);

namespace Detail {
bool Parse(const std::string& word, std::string& value);
bool Parse(const std::string& word, int& value);
}  // namespace Detail

// The parameters are texts and whole numbers.
template <class... Args>
void Register(const std::string& name, std::string description, void (*function)(Args...)) {
    const auto run = [function](std::span<const std::string> words) {
        std::tuple<Args...> values;
        [[maybe_unused]] auto word = words.begin();
        const auto parse = [&](Args&... value) { return (Detail::Parse(*word++, value) && ...); };
        if (words.size() != sizeof...(Args) || !std::apply(parse, values)) return false;
        std::apply(function, std::move(values));
        return true;
    };
    All()[name] = {std::move(description), run};
}

}  // namespace Quillmere::Scripts::Util::ConsoleCommands
