// Counts the program's allocations, for the command "frames" and for the benchmarks.

#include "drive/CountingNew.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    ++Drive::allocationCount;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
