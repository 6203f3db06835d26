/*
 * Runs a GameSession for a test on top of its own data folder. The constructor resets the game,
 * chooses where saves are kept, writes a save if the options ask for one, and only then launches.
 * Restart and Kill launch again without writing that save anew, so the next run meets whatever the
 * last one left behind.
 */
#include "tests/support/GameFixture.h"

#include "engine/storage/PersistentData.h"
#include "game/core/GameData.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/flow/GameManager.h"
#include "tests/support/ResetGame.h"

namespace testing_support {

// Reads through the current store, so it follows the choice between disk and memory, up to 1 << 20
// = 1048576 bytes.
std::string GameFixture::SaveBytes() {
    return engine::PersistentData::Store().ReadAtMost(game::PlayerProgressHelper::SaveFilePath(), 1 << 20);
}

void GameFixture::WriteSave(const GameFixtureOptions& options) {
    game::PlayerProgress progress;
    // A saved level implies a finished tutorial, whatever the option says.
    progress.tutorialDone = options.tutorialDone || options.saved.has_value();
    progress.musicOn = options.musicOn;
    if (const auto& saved = options.saved) {
        progress.score = saved->score;
        progress.bestScore = saved->bestScore;
        progress.isLevelSaved = true;
        progress.gameData = std::make_shared<game::GameData>(saved->taps);
        const int height = static_cast<int>(saved->board.size());
        // The width comes from the first row, so the board needs at least one row and all rows
        // must be equally long.
        const int width = static_cast<int>(saved->board.front().size());
        const engine::Vector3 start = game::GameManager::GetStartingTilePosition(width, height);
        // Generation starts at the middle cell; the board spans width x height around it.
        const float left = start.x - static_cast<float>((width - 1) / 2);
        // For 5 x 7 the integer divisions give 2 and 3, so the bottom-left cell lies at start.x -
        // 2, start.y - 3.
        const float bottom = start.y - static_cast<float>(height / 2);
        // Tiles are stored from the bottom row up while the board lists rows from the top, so with
        // 7 rows, row 0 reads saved->board[6].
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                progress.gameData->Tiles.emplace_back(
                    engine::Vector3{left + static_cast<float>(column), bottom + static_cast<float>(row), 0},
                    saved->board[height - 1 - row][column]);
    }
    game::PlayerProgressHelper::SavePlayerProgress(&progress);
}

// The display maker and the save setting are kept as members because each later Launch needs them
// again.
GameFixture::GameFixture(GameFixtureOptions options)
    : display(options.display), enterGameplay(options.enterGameplay), saves(options.saves) {
    ResetGame(dataFolder.Path(), options.seed);
    // The save laid out for the game goes where the game will look for it.
    if (saves == chainup::SaveKeeping::InMemory) engine::PersistentData::KeepInMemory();
    if (options.saved || options.tutorialDone) WriteSave(options);
    Launch();
}

void GameFixture::Launch() {
    // The assignment builds the new session before it lets go of an old one, so Restart and Kill
    // empty the pointer first to keep two from being alive together.
    session = std::make_unique<chainup::GameSession>(display, saves);
    // A level load passes through PreGameplay for one frame; tests start in play.
    if (enterGameplay && game::GameManager::instance()->GameState() == game::GameState::PreGameplay) session->Frames(1);
}

void GameFixture::Restart() {
    session->Quit();
    session.reset();
    Launch();
}

void GameFixture::Kill() {
    session.reset();
    Launch();
}

GameFixture::~GameFixture() { session.reset(); }

}  // namespace testing_support
