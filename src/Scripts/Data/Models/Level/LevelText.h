// Boards and level files as text (docs/levels.md). Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Data/Models/Level/NormalLevel.h"

namespace Quillmere::Scripts::Data::Models::Level::LevelText {

// The tallest board that the text can describe.
inline constexpr int MaxHeight = 15;

// Whether the line holds nothing to read: it is empty or starts with "#".
bool IsBlankOrComment(std::string_view line);

// "4 aaab bbba ****". Throws std::invalid_argument, saying what is wrong.
NormalLevel ParseBoard(std::string_view text);
std::string FormatBoard(const NormalLevel& level);

// Whole files. They throw Engine::AssetError naming `file` and the line, also for levels that are not numbered 1, 2,
// 3... and for a colour whose nuts cannot fill whole bolts.
std::vector<NormalLevel> ParseClassicLevels(std::string_view text, const std::string& file);
std::vector<SpecialLevel> ParseSpecialLevels(std::string_view text, const std::string& file);

// One line of such a file.
std::string FormatLevel(const NormalLevel& level);
std::string FormatLevel(const SpecialLevel& level);

}  // namespace Quillmere::Scripts::Data::Models::Level::LevelText
