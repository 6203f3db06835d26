#include "game/flow/GameManager.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/services/Haptics.h"
#include "engine/time/Application.h"
#include "engine/time/LocalClock.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/LevelsConfiguration.h"
#include "game/play/PlayerInput.h"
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

void GameManager::SetGameState(game::GameState value) {
    _previousGameState = _gameState;
    EventBus::Publish(Message::PreGameStateChange, value, _previousGameState);
    _gameState = value;
    EventBus::Publish(Message::PostGameStateChange, value, _previousGameState);
}

engine::SequenceHandle GameManager::StartLevel() { return StartSequence(StartLevelSequence()); }

engine::Sequence GameManager::StartLevelSequence() {
    DestroyCurrentLevel();
    const bool lostBefore = GameState() == game::GameState::GameOverLose;
    LoadLevel();
    // A restored budget of zero lost the game during the load: its lose screen stays.
    if (!lostBefore && GameState() == game::GameState::GameOverLose) co_return;
    if (GameState() != game::GameState::Tutorial || Progress.tutorialDone) {
        SetGameState(game::GameState::PreGameplay);
        co_await engine::WaitForNextFrame{};
        // A tap in that frame may have spent the last tap and lost the game: the loss stands.
        if (GameState() == game::GameState::PreGameplay) SetGameState(game::GameState::Gameplay);
    }
}

void GameManager::DestroyCurrentLevel() {
    GridManager::instance()->ResetGrid();
    ObjectPooler::instance()->DisableObjects();
}

void GameManager::LoadLevel() {
    if (Progress.tutorialDone)
        GridManager::instance()->GenerateGrid(GetStartingTilePosition(width, height), width, height);
    if (Progress.tutorialDone && Progress.isLevelSaved && GameState() != game::GameState::GameOverLose &&
        CanRestoreSavedLevel()) {
        LoadDataFromSave();
        // A budget below zero is a lost game like zero; the counter never shows it.
        EventBus::Publish(Message::OnTapUpdate, std::max(0, CurrentGameData->TapsLeft));
        SpawnManager::instance()->SpawnTilesFromSave(*CurrentGameData);
    } else if (Progress.tutorialDone) {
        EventBus::Publish(Message::OnTapUpdate, kFreshLevelTaps);
        SpawnManager::instance()->SpawnTiles();
    } else {
        SetGameState(game::GameState::Tutorial);
        EventBus::Publish(Message::OnTapUpdate, kTutorialTaps);
        GridManager::instance()->GenerateGrid(GetStartingTilePosition(2, 2), 2, 2);
        SpawnManager::instance()->SpawnFirstTutorial();
    }
    settledScore = ScoreManager::Score();
}

// A saved level that would leave nothing to tap (no tile that fits a cell, or all alike) is no
// saved level at all.
bool GameManager::CanRestoreSavedLevel() const {
    return Progress.gameData && SpawnManager::instance()->Restorable(*Progress.gameData);
}

engine::Vector3 GameManager::GetStartingTilePosition(int width, int height) {
    engine::Vector3 position{0, 0, 0};
    if (width % 2 == 0) position += engine::Vector3{-0.5f, 0, 0};
    if (height % 2 == 0) position += engine::Vector3{0, 0.5f, 0};
    return position;
}

void GameManager::OnLevelLose() {
    engine::Haptics::Current()->Heavy();
    SetGameState(game::GameState::GameOverLose);
    ScoreManager::ResetScore();
}

void GameManager::OnLevelWin() {
    SetGameState(game::GameState::GameOverWin);
    Progress.Level += 1;
    Progress.globalLevelDoneCount += 1;
    UpdateProgress();
    SetGameState(game::GameState::Menu);
}

void GameManager::GoToMenu() { SetGameState(game::GameState::Menu); }

void GameManager::UpdateProgress() { WriteRecord(Progress); }

void GameManager::WriteRecord(const PlayerProgress& record, engine::FileStore::Durability durability) {
    EventBus::Publish(Message::OnProgressSaved, PlayerProgressHelper::SavePlayerProgress(&record, durability));
}

void GameManager::UpdateScore(int score, int bestScore) {
    Progress.score = score;
    Progress.bestScore = bestScore;
}

void GameManager::SaveLevelData() {
    // The one frame before play starts shows the level just loaded: its saved board stays.
    if (GameState() == game::GameState::PreGameplay) return;
    if (GameState() != game::GameState::Gameplay || Progress.score <= 0) {
        Progress.gameData = nullptr;
        Progress.isLevelSaved = false;
        settledScore = Progress.score;
        return;
    }
    const auto& nodes = GridManager::instance()->Nodes;
    // A board with holes is between two settled ones: the last settled one stays saved.
    if (!std::all_of(nodes.begin(), nodes.end(), [](const GridNode* node) { return node->Tile; })) return;
    CurrentGameData->Tiles.clear();
    for (const GridNode* node : nodes)
        CurrentGameData->Tiles.emplace_back(node->transform().position(), node->Tile->Number);
    CurrentGameData->TapsLeft = TapManager::instance()->EarnedTaps();
    Progress.isLevelSaved = true;
    Progress.gameData = CurrentGameData;
    settledScore = Progress.score;
}

void GameManager::SaveSettledTurn() {
    SaveLevelData();
    const bool sync = settledTurnSyncs.Due(engine::SyncPacer::Clock::now());
    WriteRecord(Progress, sync ? engine::FileStore::Durability::Synced : engine::FileStore::Durability::Unsynced);
}

void GameManager::LoadDataFromSave() { CurrentGameData = Progress.gameData; }

void GameManager::OnQuitTimeSave() { Progress.appQuitTime = engine::LocalClock::NowMinutesSinceYearOne(); }

void GameManager::SaveEverything() {
    // Mid-turn, the last settled board is saved, with the score that went with it.
    const bool midTurn = GameState() == game::GameState::Gameplay && PlayerInput::instance()->TurnInProgress();
    if (!midTurn) SaveLevelData();
    OnQuitTimeSave();
    if (!midTurn) {
        UpdateProgress();
        return;
    }
    PlayerProgress settled = Progress;
    settled.score = settledScore;
    WriteRecord(settled);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveEverything();
}

void GameManager::OnApplicationQuit() { SaveEverything(); }

}  // namespace game
