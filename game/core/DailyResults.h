#pragma once
// What the daily boards have given: the day of the last one played, that day's best score and the
// best daily score ever. They live in "<persistent data folder>/daily.json", beside the save and
// never in it. The file is small and read with bounds: one above 4 KiB, not JSON, with a member of
// the wrong type or out of range is kept aside as "daily.json.corrupt" (up to three of them) and
// no result stands; a member it does not know is ignored. Writes are atomic.
#include <string>

namespace game {

struct DailyResults {
    static constexpr long long kNoDay = -1;
    // Days since 1 January 1970 up to 31 December 9999.
    static constexpr long long kLastDay = 2'932'896;

    long long day = kNoDay;
    int todayScore = 0;
    int bestScore = 0;

    bool operator==(const DailyResults&) const = default;

    // A daily game of `gameDay` reached `score`: whether that raised a result (what to write).
    bool Record(long long gameDay, int score);
    // "Today: 1,240 — best daily 2,300", or "Today: not played yet" with the best when there is one.
    std::string Note(long long today) const;

    static std::string FilePath();
    // The results in the file; none when there is no file or it holds no results (logged).
    static DailyResults Read();
    // False when the write failed (logged with the path and the reason).
    bool Write() const;
};

}  // namespace game
