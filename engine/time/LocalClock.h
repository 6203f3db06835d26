#pragma once
// Wall-clock time as minutes since the zero date-time (00:00:00 on 1 January of year 1,
// proleptic Gregorian calendar), the form in which the save file keeps the last quit time.
#include <ctime>

namespace engine {

class LocalClock {
public:
    LocalClock() = delete;

    // `local` is a normalised calendar time (as localtime_r gives); `fractionOfSecond` in [0, 1)
    // adds what a std::tm cannot hold.
    static double MinutesSinceYearOne(const std::tm& local, double fractionOfSecond = 0);
    // The current time in the local time zone.
    static double NowMinutesSinceYearOne();
};

}  // namespace engine
