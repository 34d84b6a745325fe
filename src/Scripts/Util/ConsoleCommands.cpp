/*
 * Keeps the commands in one map and runs typed lines against it. Execute looks up the first word
 * and hands the others to the command's `run`, which uses the Parse overloads to turn them into
 * arguments.
 */
#include "Scripts/Util/ConsoleCommands.h"

#include <iterator>
#include <sstream>
#include <vector>

#include "Engine/Core/Strings.h"

namespace Quillmere::Scripts::Util::ConsoleCommands {

std::map<std::string, Command>& All() {
    // Made at first use and never freed, so commands can be registered during static
    // initialization and the map still exists at exit.
    static auto& commands = *new std::map<std::string, Command>;
    return commands;
}

bool Execute(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Runs of blanks count as one, and there is no quoting, so a text argument cannot contain a
    // blank.
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty()) return false;
    const auto command = All().find(words.front());
    // The span points into `words`, which lasts only until this call returns.
    return command != All().end() && command->second.run(std::span(words).subspan(1));
}

bool Detail::Parse(const std::string& word, std::string& value) {
    value = word;
    return true;
}

bool Detail::Parse(const std::string& word, int& value) {
    const auto number = Engine::Strings::Parse<int>(word);
    value = number.value_or(0);
    return number.has_value();
}

}  // namespace Quillmere::Scripts::Util::ConsoleCommands
