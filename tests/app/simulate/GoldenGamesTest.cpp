// The game scene against the golden games: every recorded game, tap by tap, must settle on the
// recorded board, budget, score, best score and state. With CHAINUP_RECORD_GOLDEN set, the games
// are played afresh (their taps chosen by their policies) and the file is written instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/GameSession.h"
#include "app/simulate/Policy.h"
#include "app/simulate/SimulatedGame.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/RulesSettings.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/play/TapManager.h"
#include "tests/support/GoldenGames.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

namespace {

using chainup::GameSession;
using chainup::simulate::Cell;
using testing_support::GoldenGame;
using testing_support::GoldenTurn;

// Counts taps only: Record lets the list of turns grow to 61, the opening turn and 60 taps.
constexpr int kMaxTaps = 60;
// The tutorial's games tap the first tile the tutorial allows.
constexpr const char* kFirstLegal = "first";

// The policy is a name PolicyFromName can read, or kFirstLegal, which it must not know, since
// Record turns to FirstLegal when no kind comes back.
struct Recording {
    const char* policy;
    std::uint64_t seed;
    bool tutorial;
};
// The number of rows here must equal the number of games in the golden file, so a row added or
// removed calls for a new recording before the comparison can pass.
constexpr Recording kRecordings[] = {
    {"random", 11, false}, {"random", 12, false},    {"random", 13, false},    {"greedy", 21, false},
    {"greedy", 22, false}, {"lookahead", 31, false}, {"lookahead", 32, false}, {kFirstLegal, 41, true},
};

bool Lost() { return game::GameManager::instance()->GameState() == game::GameState::GameOverLose; }

class GoldenScene {
public:
    // The tutorial flag acts only here: a default PlayerProgress is saved after the fresh game is
    // prepared and before the session is made, so the session starts from it.
    GoldenScene(std::uint64_t seed, bool tutorial) {
        testing_support::ResetGame(folder.Path(), seed);
        chainup::simulate::PrepareFreshGame(seed);
        if (tutorial) {
            const game::PlayerProgress firstLaunch;
            game::PlayerProgressHelper::SavePlayerProgress(&firstLaunch);
        }
        session = std::make_unique<GameSession>(chainup::SessionDisplayMaker{}, chainup::SaveKeeping::InMemory);
        // A game still in PreGameplay gets one frame before settling, so that the opening turn is
        // taken from a started game.
        if (game::GameManager::instance()->GameState() == game::GameState::PreGameplay) session->Frames(1);
        session->Settle();
    }

    GameSession& Session() { return *session; }

    // The defaults of -1 mark the opening turn, which no tap led to. Apart from the board, the
    // figures come from the game's singletons, so a turn is only meaningful while one scene is
    // alive.
    GoldenTurn Turn(int column = -1, int row = -1) const {
        return {column,
                row,
                testing_support::BoardText(session->CurrentBoard()),
                game::TapManager::instance()->TapsLeft(),
                game::ScoreManager::Score(),
                game::ScoreManager::BestScore(),
                game::ToString(game::GameManager::instance()->GameState())};
    }

    GoldenTurn Play(int column, int row) {
        session->Tap(column, row);
        session->Settle();
        return Turn(column, row);
    }

private:
    testing_support::TempFolder folder;
    // Declared after the folder so that it is destroyed first, while the folder still exists.
    std::unique_ptr<GameSession> session;
};

std::optional<Cell> FirstLegal(const chainup::Board& board) {
    const bool tutorial = game::GameManager::instance()->GameState() == game::GameState::Tutorial;
    for (const Cell& cell : chainup::simulate::LegalTaps(board)) {
        // Cells count rows from the bottom and the board lists them from the top: with 5 rows, row
        // 0 is board[4].
        const int number = board[board.size() - 1 - static_cast<std::size_t>(cell.row)][cell.column];
        // During the tutorial, tiles showing 2 or 6 are passed over; outside it the first legal
        // tap is taken.
        if (!tutorial || (number != 2 && number != 6)) return cell;
    }
    return std::nullopt;
}

// The policies choose on the rules model, played alongside; what is recorded is the scene's.
GoldenGame Record(const Recording& recording) {
    GoldenGame game{recording.policy, recording.seed, recording.tutorial, {}};
    GoldenScene scene(recording.seed, recording.tutorial);
    // The model starts from the game's seed and tutorial flag, so these must be filled in before
    // this line.
    game::rules::Game model = testing_support::StartOf(game, game::RulesSettings());
    game.turns.push_back(scene.Turn());
    const auto kind = chainup::simulate::PolicyFromName(recording.policy);
    // The fallback kind only lets the policy be constructed; without a kind, the loop below never
    // asks it.
    chainup::simulate::Policy policy(kind.value_or(chainup::simulate::PolicyKind::Random), recording.seed);
    while (!Lost() && static_cast<int>(game.turns.size()) <= kMaxTaps) {
        const auto cell = kind ? policy.Choose(model) : FirstLegal(scene.Session().CurrentBoard());
        if (!cell) break;
        // Model and scene take the same tap, or the policy would choose its next one on a board
        // the scene no longer shows.
        model.Play(*cell);
        game.turns.push_back(scene.Play(cell->column, cell->row));
    }
    return game;
}

TEST(GoldenGames, TheSceneSettlesOnEveryRecordedTurn) {
    // Setting the variable is enough, whatever its value. The test then counts as skipped, since
    // nothing was compared.
    if (std::getenv("CHAINUP_RECORD_GOLDEN")) {
        std::vector<GoldenGame> games;
        for (const Recording& recording : kRecordings) games.push_back(Record(recording));
        testing_support::WriteGoldenGames(testing_support::GoldenGamesPath(), games);
        GTEST_SKIP() << "recorded " << games.size() << " games in " << testing_support::GoldenGamesPath();
    }
    const std::vector<GoldenGame> games = testing_support::ReadGoldenGames(testing_support::GoldenGamesPath());
    ASSERT_EQ(games.size(), std::size(kRecordings));
    for (std::size_t g = 0; g < games.size(); ++g) {
        const GoldenGame& golden = games[g];
        SCOPED_TRACE("game " + std::to_string(g) + " (" + golden.policy + ", seed " + std::to_string(golden.seed) +
                     ")");
        GoldenScene scene(golden.seed, golden.tutorial);
        ASSERT_GE(golden.turns.size(), 2u);
        ASSERT_EQ(TurnText(scene.Turn()), TurnText(golden.turns.front()));
        for (std::size_t t = 1; t < golden.turns.size(); ++t) {
            const GoldenTurn& expected = golden.turns[t];
            // Taps come from the file, so no policy runs here. The first mismatch ends the test,
            // as later turns build on this one.
            ASSERT_EQ(TurnText(scene.Play(expected.column, expected.row)), TurnText(expected)) << "turn " << t;
        }
    }
}

}  // namespace
