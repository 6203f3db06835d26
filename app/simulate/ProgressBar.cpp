/*
 * Redraws one status line in place: Update measures the time since construction, has Line format
 * it, and overwrites the previous text. The constructor decides once whether to draw, and both
 * Update and the destructor obey that flag.
 */
#include "app/simulate/ProgressBar.h"

#include <unistd.h>

#include <cstdio>

namespace chainup::simulate {

namespace {
constexpr int kBarWidth = 30;
}

ProgressBar::ProgressBar(std::string title, std::size_t total)
    : title_(std::move(title)), total_(total), shown_(::isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    if (shown_) std::fputs("\n", stderr);
}

std::string ProgressBar::Line(const std::string& title, std::size_t done, std::size_t total, double seconds) {
    // An empty run counts as complete, which avoids dividing zero by zero.
    const double share = total == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total);
    // Truncated, so 299 of 300 games still fill only 29 of the 30 places.
    const int filled = static_cast<int>(share * kBarWidth);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    char text[160];
    // Before the first finished game the rate is zero, and the time left would divide by it.
    if (rate > 0)
        std::snprintf(text, sizeof text, "%s [%-*s] %zu/%zu games, %.1f games/s, %.0f s left", title.c_str(), kBarWidth,
                      std::string(static_cast<std::size_t>(filled), '#').c_str(), done, total, rate,
                      static_cast<double>(total - done) / rate);
    else
        std::snprintf(text, sizeof text, "%s [%-*s] %zu/%zu games", title.c_str(), kBarWidth,
                      std::string(static_cast<std::size_t>(filled), '#').c_str(), done, total);
    return text;
}

void ProgressBar::Update(std::size_t done) {
    if (!shown_) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // The erase at the end removes what a longer earlier line left behind.
    std::fprintf(stderr, "\r%s\033[K", Line(title_, done, total_, seconds).c_str());
    std::fflush(stderr);
}

}  // namespace chainup::simulate
