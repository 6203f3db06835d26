/*
 * Does the coin arithmetic and the comparison of progress records.
 */
#include "game/core/PlayerProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// Callers add or subtract in 64 bits first, since an int sum would overflow before it could be
// clamped.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Without two boards to compare, only two nulls are equal: no board differs from an empty one.
bool SameBoard(const std::shared_ptr<GameData>& a, const std::shared_ptr<GameData>& b) {
    return a && b ? *a == *b : a == b;
}

}  // namespace

void PlayerProgress::AddCoins(int newCoins) { currency = ClampToInt(std::int64_t{currency} + newCoins); }

void PlayerProgress::SpendCoins(int coins) {
    // Spending 50 of 30 coins gives -20, raised to 0.
    currency = ClampToInt(std::max<std::int64_t>(0, std::int64_t{currency} - coins));
}

// A new field needs a term here, or records differing only in it compare equal.
bool operator==(const PlayerProgress& a, const PlayerProgress& b) {
    return a.Level == b.Level && a.globalLevelDoneCount == b.globalLevelDoneCount && a.tutorialDone == b.tutorialDone &&
           a.currency == b.currency && a.score == b.score && a.bestScore == b.bestScore &&
           SameBoard(a.gameData, b.gameData) && a.musicOn == b.musicOn && a.sfxOn == b.sfxOn &&
           a.hapticOn == b.hapticOn && a.appQuitTime == b.appQuitTime && a.appQuitDateTime == b.appQuitDateTime &&
           a.finishedTutorials == b.finishedTutorials && a.isLevelSaved == b.isLevelSaved;
}

}  // namespace game
