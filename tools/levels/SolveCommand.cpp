/*
 * Solves boards given as text, one a line. SolveBoards reads and counts the lines, and Answer
 * parses a board, searches for a solution and writes its moves out as text.
 */
#include "levels/SolveCommand.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"

namespace Levels {
namespace {

using namespace Quillmere::Scripts::Logic::GameMain::Solver;
namespace LevelText = Quillmere::Scripts::Data::Models::Level::LevelText;

// Any height that the parser allows must fit into one of the solver's bottles.
static_assert(LevelText::MaxHeight <= SolverBottleData::MaxCapacity);

std::string Answer(std::string_view board) {
    const SearchResult result = Solve(SolverState::Of(LevelText::ParseBoard(board)));
    if (result.path.empty()) return "unsolvable";
    std::string answer = "solved";
    for (const SolverTransition& step : result.path) {
        // A step without a move, such as the starting board, is passed over. Bolts count from 0,
        // so "0>2" goes from the first to the third.
        if (step.move) answer += fmt::format(" {}>{}", step.move.fromBottleIndex, step.move.toBottleIndex);
    }
    return answer;
}

}  // namespace

void SolveBoards(std::istream& input, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        try {
            // Flushed, since the caller may wait for each answer before it asks again.
            if (!LevelText::IsBlankOrComment(line)) output << Answer(line) << std::endl;
        } catch (const std::invalid_argument& problem) {
            // Blank lines and comments count too, so the number is the one an editor shows.
            throw std::runtime_error(fmt::format("line {}: {}", number, problem.what()));
        }
    }
    if (!output) throw std::runtime_error("the answers could not be written");
}

}  // namespace Levels
