#pragma once
// Memory that the soak's child processes write and the parent reads after they end: a child's
// totals and where it was when it crashed.
#include <cstddef>

namespace soak {

// Zeroed memory that a child's writes reach in the parent; never released.
void* SharedMemory(std::size_t bytes);

}  // namespace soak
