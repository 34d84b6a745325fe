/*
 * Reads level files into boards and writes boards back in the same notation. Parsing eats a line
 * from the front: each Pop function shortens the caller's view, so the order of the calls is the
 * order of the fields. Helpers report problems as std::invalid_argument, and ForEachLine adds the
 * file and the line. ParseBoard alone doesn't check that the colours fill whole bolts; the file
 * parsers do.
 */
#include "Scripts/Data/Models/Level/LevelText.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Assets/Document.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Data/Models/Entities/NutColorExtension.h"

namespace Quillmere::Scripts::Data::Models::Level::LevelText {
namespace {

using namespace Entities;
namespace Strings = Engine::Strings;

constexpr char FreeSlot = '*';
constexpr int NoLimit = std::numeric_limits<int>::max();

template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> problem, Args&&... args) {
    throw std::invalid_argument(fmt::format(problem, std::forward<Args>(args)...));
}

// Empty at the end of the text.
std::string_view PopWord(std::string_view& text) {
    // From " 4 aaab" this takes "4" and leaves " aaab", whose space goes at the next call. The
    // last word has no blank after it, and substr then takes all that is left.
    text = Strings::Trim(text);
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text.remove_prefix(word.size());
    return word;
}

int PopNumber(std::string_view& text, std::string_view what, int min, int max) {
    const std::string_view word = PopWord(text);
    const auto number = Strings::Parse<int>(word);
    if (!number || *number < min || *number > max) Reject("expected {}, found \"{}\"", what, word);
    return *number;
}

BoltData ParseBolt(std::string_view slots, int height) {
    // Free slots count too. A bolt may have fewer slots than the height, but not more.
    if (std::ssize(slots) > height) Reject("the bolt \"{}\" is taller than {}", slots, height);
    BoltData bolt;
    bolt.nuts.reserve(slots.size());
    // Cuts the free slots off the top: "aab*" leaves "aab". For "****" nothing is found, npos + 1
    // wraps to 0 and the loop doesn't run. A star that is still here has a nut above it, as in
    // "a*b".
    for (const char slot : slots.substr(0, slots.find_last_not_of(FreeSlot) + 1)) {
        if (slot == FreeSlot) Reject("the bolt \"{}\" has a free slot below its top", slots);
        // Ends at l, because m would be Hide, which is a look and not a colour of its own.
        if (slot < 'a' || slot > 'l') Reject("the bolt \"{}\" holds something other than a to l and *", slots);
        bolt.nuts.push_back({NutColorExtension::FromChar(slot)});
    }
    // Gives back the slots that were cut, as Empty ones, so "aab*" ends with a capacity of four.
    bolt.nuts.resize(slots.size());
    return bolt;
}

void RequireWholeBolts(const NormalLevel& level) {
    // One counter for each value below Hide. ParseBolt lets no Hide through, which keeps the index
    // in range.
    std::array<int, static_cast<int>(NutColor::Hide)> counts{};
    for (const BoltData& bolt : level.bolts) {
        for (const NutData& nut : bolt.nuts) ++counts[static_cast<int>(nut.color)];
    }
    // Counter 0 holds the free slots, which need not fill anything.
    for (int color = 1; color < std::ssize(counts); ++color) {
        // With a height of 4, eight nuts pass and six are rejected. A colour that the board lacks
        // has 0 and passes.
        if (counts[color] % level.boltHeight == 0) continue;
        Reject("{} nuts of colour {} do not fill bolts of {}", counts[color],
               NutColorExtension::ToChar(static_cast<NutColor>(color)), level.boltHeight);
    }
}

// "NUMBER HIDE BOARD", after `earlier` other levels.
NormalLevel ParseLevel(std::string_view text, std::size_t earlier) {
    const int number = static_cast<int>(earlier) + 1;
    // Minimum and maximum are equal, so after two levels only the number 3 is accepted.
    PopNumber(text, fmt::format("the level number {}", number), number, number);
    const bool hide = PopNumber(text, "a hide flag of 0 or 1", 0, 1);
    NormalLevel level = ParseBoard(text);
    level.levelIndex = number;
    level.isHideLevel = hide;
    RequireWholeBolts(level);
    return level;
}

void ForEachLine(std::string_view text, const std::string& file, const std::function<void(std::string_view)>& read) {
    int number = 0;
    for (const std::string_view line : Strings::Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that the number in an error is
        // the one in the file.
        ++number;
        try {
            if (!IsBlankOrComment(line)) read(line);
        } catch (const std::invalid_argument& problem) {
            throw Engine::AssetError(file, fmt::format("line {}", number), problem.what());
        }
    }
}

}  // namespace

bool IsBlankOrComment(std::string_view line) {
    line = Strings::Trim(line);
    return line.empty() || line.starts_with('#');
}

NormalLevel ParseBoard(std::string_view text) {
    NormalLevel level{.boltHeight = PopNumber(text, fmt::format("a height of 1 to {}", MaxHeight), 1, MaxHeight)};
    for (auto word = PopWord(text); !word.empty(); word = PopWord(text)) {
        level.bolts.push_back(ParseBolt(word, level.boltHeight));
    }
    if (level.bolts.empty()) Reject("the board has no bolts");
    return level;
}

std::string FormatBoard(const NormalLevel& level) {
    // Free slots are written out as well, since the text has no other record of a bolt's capacity:
    // two red nuts in four slots become "aa**".
    std::string text = std::to_string(level.boltHeight);
    for (const BoltData& bolt : level.bolts) {
        text += ' ';
        for (const NutData& nut : bolt.nuts) text += nut.IsFree() ? FreeSlot : NutColorExtension::ToChar(nut.color);
    }
    return text;
}

std::vector<NormalLevel> ParseClassicLevels(std::string_view text, const std::string& file) {
    std::vector<NormalLevel> levels;
    // The size is taken before the new level is added, so it is the number of earlier levels.
    ForEachLine(text, file, [&](std::string_view line) { levels.push_back(ParseLevel(line, levels.size())); });
    return levels;
}

std::vector<SpecialLevel> ParseSpecialLevels(std::string_view text, const std::string& file) {
    std::vector<SpecialLevel> levels;
    ForEachLine(text, file, [&](std::string_view line) {
        // Taking the condition off the line leaves the form of a classic level. Special levels are
        // numbered from 1 in their own file.
        const int condition = PopNumber(line, "the number of a classic level", 1, NoLimit);
        levels.push_back({condition, ParseLevel(line, levels.size())});
    });
    return levels;
}

std::string FormatLevel(const NormalLevel& level) {
    // The d prints the flag as 0 or 1, which ParseLevel expects, instead of true or false.
    return fmt::format("{} {:d} {}", level.levelIndex, level.isHideLevel, FormatBoard(level));
}

std::string FormatLevel(const SpecialLevel& level) {
    return fmt::format("{} {}", level.condition, FormatLevel(level.levelData));
}

}  // namespace Quillmere::Scripts::Data::Models::Level::LevelText
