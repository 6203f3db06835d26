#pragma once
// The largest values a saved game may hold. A save file is outside input: a member past its bound
// makes the whole text no record, like a member of the wrong type. The bounds sit far above what
// play reaches, and low enough that sums on them (a merge raising a tile, stars landing on the
// budget, a merge's points added to the score) stay far from the int limit.
namespace game {

// A saved tile's Number above this is a bad member.
inline constexpr int kMaxTileNumber = 1'000'000;
// A saved TapsLeft whose absolute value is above this is a bad member.
inline constexpr int kMaxSavedTaps = 1'000'000;
// A saved score or bestScore above this, or below 0, is a bad member.
inline constexpr int kMaxSavedScore = 1'000'000'000;

}  // namespace game
