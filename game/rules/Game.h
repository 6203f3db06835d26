#pragma once
// The game as a value: the board, the tap budget, the score and best score, the highest number
// the rules know of, the tutorial's stage and the rules' own generator. Play takes one tap and
// either refuses it, saying why, or plays the whole turn at once (the chain, gravity, the merges
// after falls, the refills, the removal of tiles grown too small, the stars, the loss) and tells
// it as a story for the scene to animate. Nothing here knows of a scene, a clock or a file; a
// copy is a few hundred bytes, so a player can try a tap on a copy and throw it away.
#include <cstdint>
#include <span>

#include "game/rules/Board.h"
#include "game/rules/RulesRandom.h"
#include "game/rules/Settings.h"
#include "game/rules/Story.h"

namespace game::rules {

enum class Refusal : std::uint8_t {
    None,
    NotATile,           // outside the board, or an empty cell
    HighestNumber,      // the highest number on the board is never tapped
    TutorialForbidden,  // the tutorial keeps its 2s and 6s
    NoTaps,             // the budget is spent
};

// One tile of a saved board.
struct PlacedTile {
    Cell cell;
    int number = 0;
};

enum class Stage : std::uint8_t { FirstTutorialBoard, SecondTutorialBoard, Done };

// What a turn did, told as numbers (the story tells it in full).
struct TurnResult {
    Refusal refusal = Refusal::None;
    int merges = 0;          // every merge of the turn: the tap's chain and those after falls
    int chainMerges = 0;     // the tap's chain alone: the stars it earns
    int eliminations = 0;    // removals of the tiles grown too small
    int highestReached = 0;  // the greatest new highest number passed; 0 when none
    int points = 0;          // every point scored, bonuses included, even when a loss then clears the score
    bool lost = false;
    bool Accepted() const { return refusal == Refusal::None; }
};

class Game {
public:
    static constexpr int kFreshTaps = 5;
    static constexpr int kTutorialTaps = 4;
    static constexpr int kFreshHighest = 3;  // a fresh board draws 1 to 3

    Game() = default;
    // No board yet: start one. The generator is seeded here and runs on across the boards.
    Game(const Settings& settings, std::uint64_t seed) : settings(settings), random(seed) {}

    // The first tutorial board, 2 x 2: 2 2 over 2 1, with the tutorial's budget.
    void StartTutorial();
    // A fresh board of the settings' size, every cell drawn from 1 to 3, with a fresh budget.
    // Tells NewBoard and the board's cells when a story is given.
    void StartFresh(Story* story = nullptr);

    // A saved board of the settings' size: each tile whose cell is on the board and still empty,
    // with a number of 1 or more, is placed; every cell left empty takes a number as a refill
    // gives it, counting the tiles placed before it. A budget of 0 or less is a lost game.
    void Restore(std::span<const PlacedTile> tiles, int taps);
    // Whether Restore would give a board with a legal tap: the tiles it places show at least two
    // numbers (with none, or all alike, every tile shows the highest number).
    bool Restorable(std::span<const PlacedTile> tiles) const;

    // Why a tap on the cell would be refused; Refusal::None when it would be taken.
    Refusal Check(Cell cell) const;
    // One turn. The story, when given, is cleared and then told the turn.
    TurnResult Play(Cell cell, Story* story = nullptr);

    const Board& board() const { return cells; }
    const Settings& GameSettings() const { return settings; }
    int TapsLeft() const { return tapsLeft; }
    int Score() const { return score; }
    int BestScore() const { return bestScore; }
    // The number beyond which a tile earns the bonus; between refills it lags behind the board.
    int HighestKnown() const { return highestKnown; }
    game::rules::Stage Stage() const { return stage; }
    bool TutorialDone() const { return stage == Stage::Done; }
    bool Lost() const { return lost; }
    // Whether the board's cell list is in rows, bottom first (after a board's first gravity
    // pass), or still in the builder's order: the saved board lists its cells so.
    bool ListedInRows() const { return listedInRows; }
    const RulesRandom& Random() const { return random; }

    // Loaded progress: the score and the best score as they were.
    void SetScores(int newScore, int newBest);
    void SetStage(game::rules::Stage value) { stage = value; }
    // A copy whose draws to come differ from the original's: what a player guesses of refills.
    void ReseedRandom(std::uint64_t seed) { random.Seed(seed); }

    bool operator==(const Game&) const = default;

private:
    class Turn;

    // Places the tiles Restore would; returns the board.
    Board Placed(std::span<const PlacedTile> tiles) const;
    int DrawRefillNumber();

    Board cells;
    Settings settings;
    RulesRandom random;
    int tapsLeft = 0;
    int score = 0;
    int bestScore = 0;
    int highestKnown = kFreshHighest;
    game::rules::Stage stage = Stage::Done;
    bool lost = false;
    bool listedInRows = false;
};

}  // namespace game::rules
