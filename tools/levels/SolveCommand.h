// "quillmere-levels solve".
#pragma once

#include <iosfwd>

namespace Levels {

// Answers each board of `input` with a line: "solved FROM>TO ..." or "unsolvable". Throws at the first malformed
// line, naming its number.
void SolveBoards(std::istream& input, std::ostream& output);

}  // namespace Levels
