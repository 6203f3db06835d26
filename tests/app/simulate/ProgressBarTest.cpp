/*
 * Checks the text of the progress line for given counts and seconds.
 */
#include "app/simulate/ProgressBar.h"

#include <gtest/gtest.h>

using chainup::simulate::ProgressBar;

namespace {

TEST(ProgressBarTest, TheLineGivesGamesDoneTheRateAndTheTimeLeft) {
    struct Case {
        std::size_t done, total;
        double seconds;
        std::string line;
    };
    // Five of 10 games in 2 s fill 15 of 30 places; the other five at 2.5 games/s need 2 s.
    const Case cases[] = {
        {0, 10, 0, "run [                              ] 0/10 games"},
        {5, 10, 2, "run [###############               ] 5/10 games, 2.5 games/s, 2 s left"},
        {10, 10, 4, "run [##############################] 10/10 games, 2.5 games/s, 0 s left"},
        {0, 0, 1, "run [##############################] 0/0 games"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressBar::Line("run", c.done, c.total, c.seconds), c.line);
}

}  // namespace
