/*
 * Plays one game from a seed in two ways: PlayGame lets a policy choose taps on the rules model,
 * and PlaySceneGame plays a given list of taps through a GameSession. Both return Measures, the
 * first adding up turn results through Count, the second reading what GameMeasures has gathered.
 * Both start from the same setup seed, which is what makes their results comparable.
 */
#include "app/simulate/SimulatedGame.h"

#include <algorithm>

#include "app/simulate/SplitMix.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/RulesSettings.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/util/SaturatingMath.h"

namespace chainup::simulate {

// Saves are switched to memory before the scores and progress are written, so these writes stay
// there. The generator is seeded last, so nothing in this setup can draw from the seeded sequence.
void PrepareFreshGame(std::uint64_t seed) {
    engine::PersistentData::SetPath(engine::PersistentData::Path());
    engine::PersistentData::KeepInMemory();
    game::ScoreManager::ResetScore();
    game::ScoreManager::ResetBestScore();
    game::PlayerProgress progress;
    progress.tutorialDone = true;
    game::PlayerProgressHelper::SavePlayerProgress(&progress);
    engine::Random::Seed(seed);
}

namespace {

int HighestNumber(const Board& board) {
    int highest = 0;
    for (const auto& row : board)
        for (int number : row) highest = std::max(highest, number);
    return highest;
}

bool SceneLost() { return game::GameManager::instance()->GameState() == game::GameState::GameOverLose; }

// What the scene's events would have counted of the turn.
void Count(Measures& measures, const game::rules::TurnResult& turn, int scoreBefore) {
    ++measures.taps;
    measures.merges += turn.merges;
    // Turns with 2 and then 3 chain merges leave a longest chain of 3 and 5 stars.
    measures.longestChain = std::max(measures.longestChain, turn.chainMerges);
    measures.stars += turn.chainMerges;
    measures.eliminations += turn.eliminations;
    measures.bestNumber = std::max(measures.bestNumber, turn.highestReached);
    // A lost game puts the score back to 0: the game's score is the highest it reached.
    measures.score = std::max(measures.score, game::SaturatingAdd(scoreBefore, turn.points));
}

}  // namespace

// The multiplier is odd and SplitMix is reversible, so two different indices of one run cannot get
// the same seed. Index 0 leaves runSeed unchanged before the mixing.
std::uint64_t GameSeed(std::uint64_t runSeed, int index) {
    std::uint64_t state = runSeed ^ (static_cast<std::uint64_t>(index) * 0xd1b54a32d192ed03ULL);
    return SplitMix(state);
}

Measures PlayGame(const GameSetup& setup, const TurnObserver& observer, std::vector<TapRecord>* trace) {
    game::rules::Game game(game::RulesSettings(), setup.seed);
    game.StartFresh();
    Measures measures;
    // The starting board counts, so the best number is right even if no tap is ever played.
    measures.bestNumber = game.board().Highest();
    Policy policy(setup.policy, setup.seed);
    while (!game.Lost() && !engine::HeadlessPlatform::QuitRequested()) {
        // Tested before choosing: with a limit of 3, three taps are played and the fourth pass
        // sets the mark. A game lost on its third tap leaves by the loop condition, unmarked.
        if (measures.taps >= setup.maxTaps) {
            measures.hitMaxTaps = true;
            break;
        }
        const auto cell = policy.Choose(game);
        if (!cell) break;
        // Read before Play, since a losing turn resets the score and its points could no longer be
        // added to it.
        const int scoreBefore = game.Score();
        const game::rules::TurnResult turn = game.Play(*cell);
        // A tap the game did not take would be chosen again and again.
        if (!turn.Accepted()) throw SessionError("the game refused a legal tap");
        // Counting comes before the trace and the observer, so the first trace row carries tap 1
        // and includes its own turn.
        Count(measures, turn, scoreBefore);
        if (trace)
            trace->push_back({0, setup.policy, measures.taps, game.TapsLeft(), measures.bestNumber, turn.merges,
                              turn.chainMerges, turn.eliminations, measures.score});
        if (observer) observer(*cell, game);
    }
    return measures;
}

Measures PlaySceneGame(const GameSetup& setup, const std::vector<Cell>& taps, const SettleObserver& observer,
                       const SessionDisplayMaker& display) {
    // Must come before the session is built, as the scene starts from these saves and this seed.
    PrepareFreshGame(setup.seed);
    GameSession session(display, SaveKeeping::InMemory);
    // A level load passes through PreGameplay for one frame.
    if (game::GameManager::instance()->GameState() == game::GameState::PreGameplay) session.Frames(1);
    session.Settle();
    // Made only once the board has settled, so the starting best number is read from the board the
    // first tap will meet.
    GameMeasures measures(HighestNumber(session.CurrentBoard()));
    for (const Cell& cell : taps) {
        if (SceneLost() || session.QuitRequested()) break;
        const int tapsBefore = measures.Current().taps;
        session.Tap(cell.column, cell.row);
        // A tap was taken if the count rose during Tap itself, before the settling. A lost scene
        // is excused, and the loop then ends on its next pass.
        if (measures.Current().taps == tapsBefore && !SceneLost()) throw SessionError("the game refused a legal tap");
        session.Settle();
        if (observer) observer(cell, session);
    }
    // The loop plays the whole list without looking at the limit, so the mark is worked out at the
    // end.
    if (measures.Current().taps >= setup.maxTaps && !SceneLost()) measures.MarkHitMaxTaps();
    return measures.Current();
}

}  // namespace chainup::simulate
