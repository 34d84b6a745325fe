// The allocation count of a program that links CountingNew.cpp, which replaces operator new: quillmere-drive, and the
// benchmarks that report allocations. Not in builds with a sanitizer, which needs operator new for itself.
#pragma once

#include <cstdint>

namespace Drive {

// Allocations by this thread so far.
inline thread_local std::int64_t allocationCount = 0;

}  // namespace Drive
