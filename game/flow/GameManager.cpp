#include "game/flow/GameManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/services/Haptics.h"
#include "engine/time/Application.h"
#include "engine/time/LocalClock.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/LevelsConfiguration.h"
#include "game/core/config/RulesSettings.h"
#include "game/flow/GameSettings.h"
#include "game/play/PlayerInput.h"
#include "game/play/ScoreManager.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/SpawnManager.h"
#include "game/tutorial/Tutorial.h"

namespace game {

namespace {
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
    // Seeded as the scene's own draws are, so the two agree draw for draw.
    rules = rules::Game(RulesSettings(), engine::Random::StartSeed());
    rules.SetStage(Progress.tutorialDone ? rules::Stage::Done : rules::Stage::FirstTutorialBoard);
    // The frame loop follows the display: vertical sync off, one frame per refresh.
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(engine::Screen::refreshRate());
    width = LevelsConfiguration::instance()->Width;
    height = LevelsConfiguration::instance()->Height;
    gameObject().MarkPersistent();
    if (GameplayConfiguration::instance()->PreloadLevelOnStartup)
        Invoke("LoadLevel", kPreloadDelay, [this] { LoadLevel(); });
}

void GameManager::OnEnable() { EventBus::Subscribe<&GameManager::UpdateScore>(this); }

void GameManager::OnDisable() { EventBus::Unsubscribe<&GameManager::UpdateScore>(this); }

void GameManager::Start() { StartLevel(); }

void GameManager::SetGameState(game::GameState value) {
    _previousGameState = _gameState;
    EventBus::Publish(event::GameStateChanging{value, _previousGameState});
    _gameState = value;
    EventBus::Publish(event::GameStateChanged{value, _previousGameState});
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
    if (heldRecord && Progress.tutorialDone) EndTutorialReplay();
    if (Progress.tutorialDone)
        GridManager::instance()->GenerateGrid(GetStartingTilePosition(width, height), width, height);
    SpawnManager& spawner = *SpawnManager::instance();
    if (Progress.tutorialDone && Progress.isLevelSaved && GameState() != game::GameState::GameOverLose &&
        CanRestoreSavedLevel()) {
        LoadDataFromSave();
        rules.Restore(SavedTiles(*CurrentGameData), CurrentGameData->TapsLeft);
        // A budget below zero is a lost game like zero; the counter never shows it.
        EventBus::Publish(event::TapsChanged{std::max(0, CurrentGameData->TapsLeft)});
        spawner.SpawnTilesFromSave(*CurrentGameData, rules.board());
        freshBoardDrawn = false;
    } else if (Progress.tutorialDone) {
        if (!std::exchange(freshBoardDrawn, false)) rules.StartFresh();
        EventBus::Publish(event::TapsChanged{rules::Game::kFreshTaps});
        spawner.SpawnTiles(rules.board());
    } else {
        SetGameState(game::GameState::Tutorial);
        rules.StartTutorial();
        EventBus::Publish(event::TapsChanged{rules::Game::kTutorialTaps});
        GridManager::instance()->GenerateGrid(GetStartingTilePosition(2, 2), 2, 2);
        spawner.SpawnFirstTutorial(rules.board());
    }
    rules.SetScores(ScoreManager::Score(), ScoreManager::BestScore());
}

namespace {

// The cell of a board of width x height centred on the origin at a world position.
rules::Cell CellAt(engine::Vector3 position, int width, int height) {
    return {static_cast<int>(std::lround(position.x + static_cast<float>(width - 1) / 2)),
            static_cast<int>(std::lround(position.y + static_cast<float>(height - 1) / 2))};
}

engine::Vector3 PositionOf(rules::Cell cell, int width, int height) {
    return {static_cast<float>(cell.column) - static_cast<float>(width - 1) / 2,
            static_cast<float>(cell.row) - static_cast<float>(height - 1) / 2, 0};
}

}  // namespace

// Saved entries restore into the cells they fit, as the spawner places them; the others go.
std::vector<rules::PlacedTile> GameManager::SavedTiles(const GameData& gameData) const {
    std::vector<rules::PlacedTile> tiles;
    tiles.reserve(gameData.Tiles.size());
    for (const GameData::TileData& entry : gameData.Tiles) {
        const GridNode* node = GridManager::NodeInPosition(GridManager::instance()->Nodes, entry.Position);
        const rules::Cell cell = node ? CellAt(node->Position(), width, height) : rules::Cell{-1, -1};
        tiles.push_back({cell, entry.Number});
    }
    return tiles;
}

rules::Refusal GameManager::Check(engine::Vector3 position) const {
    return rules.Check(CellAt(position, rules.board().Width(), rules.board().Height()));
}

void GameManager::PlayTurn(engine::Vector3 position) {
    const rules::Board& board = rules.board();
    const bool inTutorial = !rules.TutorialDone();
    rules.Play(CellAt(position, board.Width(), board.Height()), &story);
    storyReader.Rewind();
    if (inTutorial && rules.TutorialDone()) freshBoardDrawn = true;
}

// A saved level that would leave nothing to tap (no tile that fits a cell, or all alike) is no
// saved level at all.
bool GameManager::CanRestoreSavedLevel() const {
    return Progress.gameData && rules.Restorable(SavedTiles(*Progress.gameData));
}

engine::Vector3 GameManager::GetStartingTilePosition(int width, int height) {
    engine::Vector3 position{0, 0, 0};
    if (width % 2 == 0) position += engine::Vector3{-0.5f, 0, 0};
    if (height % 2 == 0) position += engine::Vector3{0, 0.5f, 0};
    return position;
}

void GameManager::OnLevelLose() {
    if (GameSettings::VibrationOn()) engine::Haptics::Current()->Heavy();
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

engine::Sequence GameManager::AfterTurn(void (GameManager::*start)()) {
    while (PlayerInput::instance()->TurnInProgress()) co_await engine::WaitForNextFrame{};
    (this->*start)();
}

void GameManager::NewGame() { StartSequence(AfterTurn(&GameManager::StartNewGame)); }

void GameManager::StartNewGame() {
    if (heldRecord) EndTutorialReplay();
    Progress.isLevelSaved = false;
    Progress.gameData = nullptr;
    ScoreManager::ResetScore();
    // A lost game's state would keep its lose screen over the new board.
    if (GameState() == game::GameState::GameOverLose) SetGameState(game::GameState::PreGameplay);
    StartLevel();
}

void GameManager::ReplayTutorial() { StartSequence(AfterTurn(&GameManager::StartTutorialReplay)); }

void GameManager::StartTutorialReplay() {
    if (heldRecord) return;
    SaveEverything();
    heldRecord = SettledRecord();
    Progress.tutorialDone = false;
    StartLevel();
    Tutorial::instance()->Restart();
}

// The tutorial's last turn drew a fresh board in the rules alone: both generators start again
// from one new seed, so the scene's draws and the rules' stay the same.
void GameManager::EndTutorialReplay() {
    Progress = *std::exchange(heldRecord, std::nullopt);
    ScoreManager::LoadScores(Progress.score, Progress.bestScore);
    const std::uint64_t seed = engine::Random::StartSeed() + 1;
    engine::Random::Seed(seed);
    rules = rules::Game(RulesSettings(), seed);
    freshBoardDrawn = false;
}

void GameManager::SaveSettings() {
    if (heldRecord) {
        heldRecord->sfxOn = Progress.sfxOn;
        heldRecord->musicOn = Progress.musicOn;
    }
    UpdateProgress();
}

void GameManager::GoToMenu() { SetGameState(game::GameState::Menu); }

void GameManager::UpdateProgress() { WriteRecord(heldRecord ? *heldRecord : SettledRecord()); }

PlayerProgress GameManager::SettledRecord() const {
    PlayerProgress record = Progress;
    record.score = rules.Score();
    record.bestScore = rules.BestScore();
    // The tutorial's end is written by its last tap, not when its closing animation is over.
    record.tutorialDone = Progress.tutorialDone || rules.TutorialDone();
    return record;
}

void GameManager::WriteRecord(const PlayerProgress& record, engine::FileStore::Durability durability) {
    EventBus::Publish(event::ProgressSaved{PlayerProgressHelper::SavePlayerProgress(&record, durability)});
}

void GameManager::UpdateScore(const event::ScoreChanged& changed) {
    if (heldRecord) return;
    Progress.score = changed.score;
    Progress.bestScore = changed.bestScore;
}

void GameManager::SaveLevelData() {
    if (heldRecord) return;
    // The one frame before play starts shows the level just loaded: its saved board stays.
    if (GameState() == game::GameState::PreGameplay) return;
    if (GameState() != game::GameState::Gameplay || rules.Lost() || rules.Score() <= 0) {
        Progress.gameData = nullptr;
        Progress.isLevelSaved = false;
        return;
    }
    // The cells in the order the scene lists them: as built until the first fall, then in rows.
    const rules::Board& board = rules.board();
    rules::Board::Order order{};
    const int count = rules.ListedInRows() ? board.Size() : board.ListOrder(order);
    CurrentGameData->Tiles.clear();
    for (int i = 0; i < count; ++i) {
        const int cell = rules.ListedInRows() ? i : order[static_cast<std::size_t>(i)];
        CurrentGameData->Tiles.emplace_back(PositionOf(board.CellOf(cell), board.Width(), board.Height()),
                                            board.Number(cell));
    }
    CurrentGameData->TapsLeft = rules.TapsLeft();
    Progress.isLevelSaved = true;
    Progress.gameData = CurrentGameData;
}

void GameManager::SaveSettledTurn() {
    if (heldRecord) return;
    SaveLevelData();
    const bool sync = settledTurnSyncs.Due(engine::SyncPacer::Clock::now());
    WriteRecord(SettledRecord(),
                sync ? engine::FileStore::Durability::Synced : engine::FileStore::Durability::Unsynced);
}

void GameManager::LoadDataFromSave() { CurrentGameData = Progress.gameData; }

void GameManager::OnQuitTimeSave() { Progress.appQuitTime = engine::LocalClock::NowMinutesSinceYearOne(); }

void GameManager::SaveEverything() {
    OnQuitTimeSave();
    // A quit before the first level has loaded (a signal at start-up): the model holds no game
    // yet, so the record as it was read is what stands, its board and best score with it.
    if (rules.board().Size() == 0) return WriteRecord(Progress);
    SaveLevelData();
    UpdateProgress();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveEverything();
}

void GameManager::OnApplicationQuit() { SaveEverything(); }

}  // namespace game
