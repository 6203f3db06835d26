#pragma once
// A FIFO at a path, and a watch over a call that must not block on it: when the call is still
// running after a few seconds, the watch opens the FIFO itself, which lets a blocked open on
// either end return, so the test fails instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

class FifoWatch {
public:
    explicit FifoWatch(std::string fifoPath) : path(std::move(fifoPath)) {
        if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + path);
    }

    // True when `call` returned without the watch's help.
    template <class Call>
    bool ReturnsUnaided(Call&& call) {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        bool helped = false;
        int helperFd = -1;
        std::thread watch([&] {
            std::unique_lock lock(mutex);
            if (finished.wait_for(lock, std::chrono::seconds(5), [&] { return done; })) return;
            helped = true;
            // Read and write at once: never blocks, and counts as the partner of either end.
            helperFd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        });
        call();
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_one();
        watch.join();
        if (helperFd >= 0) ::close(helperFd);
        return !helped;
    }

private:
    std::string path;
};

}  // namespace testing_support
