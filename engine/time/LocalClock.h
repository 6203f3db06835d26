#pragma once
// Wall-clock time as minutes since the zero date-time (00:00:00 on 1 January of year 1,
// proleptic Gregorian calendar), the form in which the save file keeps the last quit time; the
// local calendar time; and the local date as a day number. A test or a scripted run may set the
// clock to a moment of its own, or fix the day alone.
#include <ctime>
#include <optional>

namespace engine {

class LocalClock {
public:
    LocalClock() = delete;

    // `local` is a normalised calendar time (as localtime_r gives); `fractionOfSecond` in [0, 1)
    // adds what a std::tm cannot hold.
    static double MinutesSinceYearOne(const std::tm& local, double fractionOfSecond = 0);
    // The current time in the local time zone.
    static double NowMinutesSinceYearOne();
    // The current local calendar time, normalised, to the second.
    static std::tm NowLocal();
    // From now on the clock reads `local` (a normalised calendar time) and stands still there;
    // nullopt gives it back to the system.
    static void Set(std::optional<std::tm> local);

    // Days from 1 January 1970 to the date (month 1..12), proleptic Gregorian; negative before it.
    static long long DaysSince1970(long long year, int month, int day);
    // Today's local date in days since 1 January 1970, or the day fixed by FixToday
    // (before the day of a clock set by Set).
    static long long Today();
    // None: the date follows the wall clock again.
    static void FixToday(std::optional<long long> day) { fixedToday_ = day; }

private:
    static inline std::optional<long long> fixedToday_;
};

}  // namespace engine
