/*
 * Runs the game flow from start-up to saving. Awake reads the stored progress and Start launches a
 * sequence that clears the board, loads a level and moves the state on to Gameplay. State changes
 * go through SetGameState, which tells listeners before and after. Progress gathers what is to be
 * kept: scores arrive by event, the board is copied in at a pause or quit, and UpdateProgress
 * hands it all over for saving.
 */
#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/services/Haptics.h"
#include "engine/time/Application.h"
#include "engine/time/LocalClock.h"
#include "engine/ui/Screen.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/LevelsConfiguration.h"
#include "game/play/ScoreManager.h"
#include "game/play/TapManager.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/SpawnManager.h"
#include "game/tiles/Tile.h"

namespace game {

namespace {
constexpr int kFreshLevelTaps = 5;
constexpr int kTutorialTaps = 4;
constexpr float kPreloadDelay = 0.1f;
}  // namespace

void GameManager::Awake() {
    // A second manager destroys its own object and returns before it reads progress or touches the
    // shared scores.
    if (instance() != this) {
        scene().Destroy(gameObject());
        return;
    }
    Progress = PlayerProgressHelper::ReadPlayerProgress();
    Progress.FillData();
    ScoreManager::LoadScores(Progress.score, Progress.bestScore);
    // The frame loop follows the display: vertical sync off, one frame per refresh.
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(engine::Screen::refreshRate());
    width = LevelsConfiguration::instance()->Width;
    height = LevelsConfiguration::instance()->Height;
    gameObject().MarkPersistent();
    if (GameplayConfiguration::instance()->PreloadLevelOnStartup)
        Invoke("LoadLevel", kPreloadDelay, [this] { LoadLevel(); });
}

void GameManager::OnEnable() { EventBus::Subscribe(Message::OnScoreChanged, this, &GameManager::UpdateScore); }

void GameManager::OnDisable() { EventBus::Unsubscribe(Message::OnScoreChanged, this, &GameManager::UpdateScore); }

void GameManager::Start() { StartLevel(); }

// Both events are delivered before this returns. Listeners of the first run while _gameState still
// holds the old value, those of the second once it holds the new one.
void GameManager::SetGameState(game::GameState value) {
    _previousGameState = _gameState;
    EventBus::Publish(Message::PreGameStateChange, value, _previousGameState);
    _gameState = value;
    EventBus::Publish(Message::PostGameStateChange, value, _previousGameState);
}

engine::SequenceHandle GameManager::StartLevel() { return StartSequence(StartLevelSequence()); }

engine::Sequence GameManager::StartLevelSequence() {
    DestroyCurrentLevel();
    LoadLevel();
    // LoadLevel has already set Tutorial for a player who still needs it, and that state must
    // stay. With the tutorial done, play goes on even if the state still reads Tutorial.
    if (GameState() != game::GameState::Tutorial || Progress.tutorialDone) {
        SetGameState(game::GameState::PreGameplay);
        // PreGameplay lasts until the next frame, so it is a state of its own and not just a step
        // within one call.
        co_await engine::WaitForNextFrame{};
        SetGameState(game::GameState::Gameplay);
    }
}

void GameManager::DestroyCurrentLevel() {
    GridManager::instance()->ResetGrid();
    ObjectPooler::instance()->DisableObjects();
}

void GameManager::LoadLevel() {
    // After a loss the state is still GameOverLose here, because StartLevelSequence changes it
    // only after this call. That keeps the saved board of the lost game from coming back, and the
    // next branch deals a fresh one.
    if (Progress.tutorialDone && Progress.isLevelSaved && GameState() != game::GameState::GameOverLose) {
        GridManager::instance()->GenerateGrid(GetStartingTilePosition(width, height), width, height);
        // Must come before the two lines below, which read the taps and tiles through
        // CurrentGameData.
        LoadDataFromSave();
        EventBus::Publish(Message::OnTapUpdate, CurrentGameData->TapsLeft);
        SpawnManager::instance()->SpawnTilesFromSave(*CurrentGameData);
    } else if (Progress.tutorialDone) {
        GridManager::instance()->GenerateGrid(GetStartingTilePosition(width, height), width, height);
        EventBus::Publish(Message::OnTapUpdate, kFreshLevelTaps);
        SpawnManager::instance()->SpawnTiles();
    } else {
        SetGameState(game::GameState::Tutorial);
        EventBus::Publish(Message::OnTapUpdate, kTutorialTaps);
        GridManager::instance()->GenerateGrid(GetStartingTilePosition(2, 2), 2, 2);
        SpawnManager::instance()->SpawnFirstTutorial();
    }
}

// An even side has no middle cell, so the start shifts by half a unit, left for the width and up
// for the height: 2 by 2 starts at (-0.5, 0.5, 0), 5 by 5 at the origin.
engine::Vector3 GameManager::GetStartingTilePosition(int width, int height) {
    engine::Vector3 position{0, 0, 0};
    if (width % 2 == 0) position += engine::Vector3{-0.5f, 0, 0};
    if (height % 2 == 0) position += engine::Vector3{0, 0.5f, 0};
    return position;
}

void GameManager::OnLevelLose() {
    engine::Haptics::Current()->Heavy();
    // Listeners run before the score is reset, so the order of these two calls matters to those
    // that show the lost game's score.
    SetGameState(game::GameState::GameOverLose);
    ScoreManager::ResetScore();
}

void GameManager::OnLevelWin() {
    SetGameState(game::GameState::GameOverWin);
    Progress.Level += 1;
    Progress.globalLevelDoneCount += 1;
    // Saves the raised counters before the Menu state is announced.
    UpdateProgress();
    SetGameState(game::GameState::Menu);
}

void GameManager::GoToMenu() { SetGameState(game::GameState::Menu); }

void GameManager::UpdateProgress() { PlayerProgressHelper::SavePlayerProgress(&Progress); }

void GameManager::UpdateScore(int score, int bestScore) {
    Progress.score = score;
    Progress.bestScore = bestScore;
}

// Stores the board only during Gameplay, with a score above 0 and a tile in every cell; a gap
// would leave no Number to read. In any other case the earlier saved board is dropped too, so
// isLevelSaved never stays true without its data.
void GameManager::SaveLevelData() {
    const auto& nodes = GridManager::instance()->Nodes;
    const bool boardFull = std::all_of(nodes.begin(), nodes.end(), [](const GridNode* node) { return node->Tile; });
    if (GameState() == game::GameState::Gameplay && Progress.score > 0 && boardFull) {
        // CurrentGameData is reused between saves; without the clear, a pause followed by a quit
        // would list every cell twice.
        CurrentGameData->Tiles.clear();
        for (const GridNode* node : nodes)
            CurrentGameData->Tiles.emplace_back(node->transform().position(), node->Tile->Number);
        CurrentGameData->TapsLeft = TapManager::instance()->TapsLeft();
        Progress.isLevelSaved = true;
        Progress.gameData = CurrentGameData;
    } else {
        Progress.gameData = nullptr;
        Progress.isLevelSaved = false;
    }
}

void GameManager::LoadDataFromSave() { CurrentGameData = Progress.gameData; }

void GameManager::OnQuitTimeSave() { Progress.appQuitTime = engine::LocalClock::NowMinutesSinceYearOne(); }

// The first two calls only fill Progress, so UpdateProgress has to come last to save what they put
// there.
void GameManager::SaveEverything() {
    SaveLevelData();
    OnQuitTimeSave();
    UpdateProgress();
}

// Saving at a pause matters because a mobile system may end a suspended app without a quit call.
void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveEverything();
}

void GameManager::OnApplicationQuit() { SaveEverything(); }

}  // namespace game
