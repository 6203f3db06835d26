#include "app/simulate/SimulatedGame.h"

#include <algorithm>

#include "app/simulate/SplitMix.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/flow/GameManager.h"
#include "game/play/ScoreManager.h"

namespace chainup::simulate {

void PrepareFreshGame(std::uint64_t seed) {
    engine::PersistentData::SetPath(engine::PersistentData::Path());
    engine::PersistentData::KeepInMemory();
    game::ScoreManager::ResetScore();
    game::ScoreManager::ResetBestScore();
    game::ScoreManager::ResetCombo();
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

bool Lost() { return game::GameManager::instance()->GameState() == game::GameState::GameOverLose; }

}  // namespace

std::uint64_t GameSeed(std::uint64_t runSeed, int index) {
    std::uint64_t state = runSeed ^ (static_cast<std::uint64_t>(index) * 0xd1b54a32d192ed03ULL);
    return SplitMix(state);
}

Measures PlayGame(const GameSetup& setup, const SettleObserver& observer, const SessionDisplayMaker& display) {
    PrepareFreshGame(setup.seed);
    GameSession session(display, SaveKeeping::InMemory);
    // A level load passes through PreGameplay for one frame.
    if (game::GameManager::instance()->GameState() == game::GameState::PreGameplay) session.Frames(1);
    session.Settle();
    GameMeasures measures(HighestNumber(session.CurrentBoard()));
    Policy policy(setup.policy, setup.seed);
    while (!Lost() && !session.QuitRequested()) {
        if (measures.Current().taps >= setup.maxTaps) {
            measures.MarkHitMaxTaps();
            break;
        }
        const auto cell = policy.Choose(session, measures);
        if (!cell) break;
        const int tapsBefore = measures.Current().taps;
        session.Tap(cell->column, cell->row);
        // A tap the game did not take would be chosen again and again.
        if (measures.Current().taps == tapsBefore && !Lost()) throw SessionError("the game refused a legal tap");
        session.Settle();
        if (observer) observer(*cell, session);
    }
    return measures.Current();
}

}  // namespace chainup::simulate
