/*
 * Maps anonymous pages as shared, so that a process forked afterwards writes to the same memory as
 * its parent; a failed mapping throws with the errno text.
 */
#include "tools/soak/SharedMemory.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace soak {

void* SharedMemory(std::size_t bytes) {
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error(std::string("mmap: ") + std::strerror(errno));
    return memory;
}

}  // namespace soak
