#pragma once
// A crash on purpose in a test's child process: abort, with no core file left behind.
#include <sys/resource.h>

#include <cstdlib>

namespace testing_support {

[[noreturn]] inline void CrashWithoutCore() {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::abort();
}

}  // namespace testing_support
