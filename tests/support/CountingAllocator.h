#pragma once
// Counts the heap allocations the calling thread makes, through a replacement of the global
// operator new. Only the binaries that link CountingAllocator.cpp (the benchmarks and the
// allocation tests) replace it; every other binary keeps the standard allocator.
#include <cstddef>

namespace testing_support {

// Allocations made by this thread since it started.
std::size_t AllocationCount();

}  // namespace testing_support
