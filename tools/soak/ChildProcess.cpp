/*
 * Forks, runs the body in the child and turns the child's wait status into text for the parent,
 * with an empty string for exit code 0. A second function maps pages that stay common to parent
 * and child; it has to be called before the fork, or the child has no part in them.
 */
#include "tools/soak/ChildProcess.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace soak {

std::string RunInChild(const std::function<void()>& body) {
    // The fork copies unwritten buffers, so text still pending here would be printed twice, once
    // by each process.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        body();
        std::cout.flush();
        // exit(), not _exit(): the leak check of a sanitizer build runs at exit.
        std::exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) < 0) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
    if (WEXITSTATUS(status) != 0) return "exited with " + std::to_string(WEXITSTATUS(status));
    return "";
}

void* SharedMemory(std::size_t bytes) {
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error(std::string("mmap: ") + std::strerror(errno));
    return memory;
}

}  // namespace soak
