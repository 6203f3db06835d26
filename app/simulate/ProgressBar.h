#pragma once
// Games done, games per second and time left, redrawn on one line of standard error; silent
// when standard error is not a terminal, so logs and pipes stay clean.
#include <chrono>
#include <cstddef>
#include <string>

namespace chainup::simulate {

class ProgressBar {
public:
    ProgressBar(std::string title, std::size_t total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Update(std::size_t done);
    // The line for `done` games after `seconds`, as drawn.
    static std::string Line(const std::string& title, std::size_t done, std::size_t total, double seconds);

private:
    std::string title_;
    std::size_t total_;
    bool shown_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace chainup::simulate
