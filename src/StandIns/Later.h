// How a stand-in answers as the real thing does: late, and on a thread that is not the caller's. Any thread.
#pragma once

#include <functional>

namespace StandIns {

// Runs `answer` on a worker once `seconds` have passed on the clock, real or virtual, as seen at the start of a frame;
// with 0 it needs no frame, and Workers::Settle waits for it. Answers run one at a time, in the order they fall due.
// An exception is logged. Answers that are not due when the process quits are dropped.
void Later(double seconds, std::function<void()> answer);

}  // namespace StandIns
