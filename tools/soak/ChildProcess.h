#pragma once
// A crash in the game would end the whole soak run. Each stretch of play runs in a child
// process instead: the parent sees how it ended and starts the game again, as a player would.
#include <cstddef>
#include <functional>
#include <string>

namespace soak {

// Runs `body` in a child process and waits for it. Empty when the child exited with 0, else how
// it ended: "was killed by signal 11 (Segmentation fault)", "exited with 23".
std::string RunInChild(const std::function<void()>& body);

// Zeroed memory that a child's writes reach in the parent; never released.
void* SharedMemory(std::size_t bytes);

}  // namespace soak
