/*
 * Checks the arithmetic that turns calendar dates into minutes and days, then the readings of the
 * current time built on it. Expected values are worked out by hand for the arithmetic, while the
 * live clock is compared with the system's own. The set time and the fixed day are static state
 * that outlasts a test, so the tests that use them end by passing nullopt.
 */
#include "engine/time/LocalClock.h"

#include <chrono>
#include <gtest/gtest.h>

using engine::LocalClock;

namespace {

// std::tm counts years from 1900 and months from 0, so January 2024 is stored as tm_year 124 and
// tm_mon 0.
std::tm Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

TEST(LocalClockTest, CountsMinutesFromTheStartOfYearOne) {
    struct Case {
        std::tm date;
        double minutes;
    };
    // A day is 1440 minutes: the second case is one whole day plus one minute, and the third shows
    // that year one has 365 days.
    const Case cases[] = {
        {Date(1, 1, 1), 0},
        {Date(1, 1, 2, 0, 1), 1441},
        {Date(2, 1, 1), 365 * 1440.0},
        {Date(2024, 1, 1, 12, 30), 1063995150.0},  // 738 885 days, plus 750 minutes
        {Date(1970, 1, 1), 719162 * 1440.0},
        {Date(2000, 3, 1), 730179 * 1440.0},  // after a leap day in a year divisible by 400
        {Date(1900, 3, 1), 693654 * 1440.0},  // 1900 had no leap day
        {Date(2024, 12, 31, 23, 59, 30), 739250 * 1440.0 + 1439.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LocalClock::MinutesSinceYearOne(c.date), c.minutes) << std::asctime(&c.date);
    }
    // The second argument is a fraction of a second: 15 s and 0.75 s add 15.75 / 60 minutes.
    EXPECT_DOUBLE_EQ(LocalClock::MinutesSinceYearOne(Date(2024, 1, 1, 12, 30, 15), 0.75), 1063995150.0 + 15.75 / 60);
}

TEST(LocalClockTest, NowIsTheLocalCalendarTime) {
    const std::time_t before = std::time(nullptr);
    const double now = LocalClock::NowMinutesSinceYearOne();
    // The clock the game reads: std::time may lag it by a tick (a coarse clock).
    const std::time_t after = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm first{}, last{};
    localtime_r(&before, &first);
    localtime_r(&after, &last);
    EXPECT_GE(now, LocalClock::MinutesSinceYearOne(first));
    // The bounds hold whole seconds while the reading may lie within one, so the upper bound gets
    // one more second, 1/60 of a minute.
    EXPECT_LT(now, LocalClock::MinutesSinceYearOne(last) + 1.0 / 60);
    EXPECT_GE(LocalClock::MinutesSinceYearOne(LocalClock::NowLocal()), LocalClock::MinutesSinceYearOne(first));
    EXPECT_LE(LocalClock::MinutesSinceYearOne(LocalClock::NowLocal()), LocalClock::NowMinutesSinceYearOne() + 1.0 / 60);
}

TEST(LocalClockTest, ASetClockStandsStillUntilGivenBack) {
    const std::tm set = Date(2026, 12, 25, 23, 59, 30);
    LocalClock::Set(set);
    EXPECT_DOUBLE_EQ(LocalClock::NowMinutesSinceYearOne(), LocalClock::MinutesSinceYearOne(set));
    EXPECT_DOUBLE_EQ(LocalClock::MinutesSinceYearOne(LocalClock::NowLocal()), LocalClock::MinutesSinceYearOne(set));
    LocalClock::Set(std::nullopt);
    EXPECT_GT(LocalClock::NowMinutesSinceYearOne(), LocalClock::MinutesSinceYearOne(Date(1971, 1, 1)))
        << "the system's clock again";
}

TEST(LocalClockTest, TodayIsTheLocalDateInDaysSince1970UnlessFixed) {
    struct Case {
        int year, month, day;
        long long days;
    };
    // Days before 1970 count down from zero, so the last day of 1969 is -1.
    for (const Case& c : {Case{1970, 1, 1, 0}, Case{1969, 12, 31, -1}, Case{2000, 3, 1, 11017},
                          Case{2026, 12, 25, 20812}, Case{9999, 12, 31, 2932896}})
        EXPECT_EQ(LocalClock::DaysSince1970(c.year, c.month, c.day), c.days)
            << c.year << "-" << c.month << "-" << c.day;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long long today = LocalClock::DaysSince1970(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // Drops any fixed day first, so that Today reads the clock.
    LocalClock::FixToday(std::nullopt);
    // Either side of a midnight that falls between the two readings.
    EXPECT_LE(LocalClock::Today() - today, 1);
    EXPECT_GE(LocalClock::Today(), today);
    LocalClock::FixToday(12345);
    EXPECT_EQ(LocalClock::Today(), 12345);
    LocalClock::FixToday(std::nullopt);
}

}  // namespace
