#include "engine/time/LocalClock.h"

#include <chrono>

namespace engine {

namespace {

std::optional<std::tm> setTime;

// Days from 1 January of year 1 to the given date, proleptic Gregorian (month 1..12).
long long DaysSinceYearOne(long long year, int month, int day) {
    // Counting years from March puts the leap day at the end of the year.
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    const long long dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr long long kMarchFirstYearZeroToYearOne = 306;
    return era * 146097 + dayOfEra - kMarchFirstYearZeroToYearOne;
}

}  // namespace

double LocalClock::MinutesSinceYearOne(const std::tm& local, double fractionOfSecond) {
    const long long days = DaysSinceYearOne(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday);
    const double seconds = local.tm_sec + fractionOfSecond;
    return static_cast<double>(days) * 1440.0 + local.tm_hour * 60.0 + local.tm_min + seconds / 60.0;
}

double LocalClock::NowMinutesSinceYearOne() {
    if (setTime) return MinutesSinceYearOne(*setTime);
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return MinutesSinceYearOne(local, duration<double>(now - wholeSeconds).count());
}

// The system clock that the quit time reads, so that a date and that time never disagree.
std::tm LocalClock::NowLocal() {
    if (setTime) return *setTime;
    const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void LocalClock::Set(std::optional<std::tm> local) { setTime = local; }

long long LocalClock::DaysSince1970(long long year, int month, int day) {
    return DaysSinceYearOne(year, month, day) - DaysSinceYearOne(1970, 1, 1);
}

long long LocalClock::Today() {
    if (fixedToday_) return *fixedToday_;
    const std::tm local = NowLocal();
    return DaysSince1970(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday);
}

}  // namespace engine
