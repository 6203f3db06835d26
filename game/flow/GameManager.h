#pragma once
// The spine of the game: holds the player's progress record for the life of the app, keeps the
// game state and announces every change of it (before and after it is stored), builds and tears
// down levels through the board, the spawner and the pool, restores a level that was in progress,
// ends the game when the taps run out, and writes the save file when a tap is taken, each time a
// turn settles and when the app is paused or quits. It keeps the rules model in step with the
// scene: every level starts in the model and the scene lays out the model's board, every accepted
// tap is played in the model at once and the scene animates its story, and the save is built from
// the model's value, so a save in the middle of a turn already holds the
// turn's outcome (the tap spent, the points and stars earned): a kill at any moment brings back
// the board the turn settles on, never a tap to take again.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/SyncPacer.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceHandle.h"
#include "game/core/BestGames.h"
#include "game/core/DailyResults.h"
#include "game/core/Events.h"
#include "game/core/GameData.h"
#include "game/core/GameState.h"
#include "game/core/PlayerProgress.h"
#include "game/core/SingletonBehaviour.h"
#include "game/rules/Game.h"
#include "game/rules/Story.h"
#include "game/rules/StoryReader.h"

namespace game {

class GameManager : public SingletonBehaviour<GameManager> {
public:
    PlayerProgress Progress;
    // Scene settings: whether a turn's animation or its reward stars still run (none: it
    // never does), which a new game and the tutorial played again wait out; and what shows the
    // tutorial's hand again when the tutorial is played again.
    std::function<bool()> turnInProgress;
    std::function<void()> tutorialRestarted;
    // The level record that SaveLevelData fills; after a save, Progress.gameData is this same record.
    std::shared_ptr<GameData> CurrentGameData = std::make_shared<GameData>(0);

    game::GameState GameState() const { return _gameState; }
    game::GameState PreviousGameState() const { return _previousGameState; }

    // Starts the start-level sequence (what the try-again button and the tutorial's end use).
    engine::SequenceHandle StartLevel();
    void GoToMenu();
    void OnLevelWin();
    void OnLevelLose();
    // Writes the record; publishes ProgressSaved with whether the file was written.
    void UpdateProgress();
    void UpdateScore(const event::ScoreChanged& changed);
    void SaveLevelData();
    // A tap was taken or a turn has settled: the model's board and the file.
    void SaveSettledTurn();
    // Why the model refuses a tap on the cell at `position`, or Refusal::None.
    rules::Refusal Check(engine::Vector3 position) const;
    // An accepted tap on the cell at `position`: the model plays its whole turn now and tells it
    // to TurnStory, read from its start.
    void PlayTurn(engine::Vector3 position);
    // The menu's pause: what a pause of the app saves.
    void PauseForMenu() { SaveEverything(); }
    // A fresh board once the running turn has settled; the best score stays, the score goes.
    void NewGame();
    // The two tutorial boards again once the running turn has settled, then the saved game as it
    // was: no write in between touches the saved game or the score.
    void ReplayTutorial();
    bool ReplayingTutorial() const { return heldRecord && !daily; }
    // Today's daily board once the running turn has settled, in place of the game in progress,
    // which is held as it stands (its rules' generator too): nothing written touches its save
    // until it resumes. Played again from its lose screen. Once the tutorial is done.
    void PlayDaily();
    // Back to the held game once the running turn has settled, exactly where it was left.
    void LeaveDaily();
    bool PlayingDaily() const { return daily.has_value(); }
    bool CanPlayDaily() const { return Progress.tutorialDone; }
    const game::DailyResults& DailyResults() const { return dailyResults; }
    // Writes the record for a changed sound setting.
    void SaveSettings();
    // The rules model: the turn's settled outcome as soon as its tap is taken.
    const rules::Game& Rules() const { return rules; }
    // Whether the level last loaded is the saved one, resumed, rather than a new board.
    bool LevelRestored() const { return levelRestored; }
    // The model the scene plays from now on, for a board laid out by other means than a level
    // start (a board laid by hand); the scene's tiles must show its numbers.
    void SetRules(const rules::Game& game) { rules = game; }
    // The best games and statistics, the running game's tally included.
    const BestGames& Best() const { return bestGames; }
    // The story of the last turn, which the board, merge and spawn managers play back in turn.
    rules::StoryReader& TurnStory() { return storyReader; }

    static engine::Vector3 GetStartingTilePosition(int width, int height);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SetGameState(game::GameState value);
    engine::Sequence StartLevelSequence();
    engine::Sequence AfterTurn(void (GameManager::*start)());
    void StartNewGame();
    void StartTutorialReplay();
    void EndTutorialReplay();
    void StartDaily();
    void EndDaily();
    // The held game's record, model and scores back in place; the daily board is given up.
    void RestoreHeldGame();
    void LoadDailyBoard();
    void LoadHeldBoard();
    void DestroyCurrentLevel();
    void LoadLevel();
    void LoadDataFromSave();
    void OnQuitTimeSave();
    void SaveEverything();
    void WriteRecord(const PlayerProgress& record,
                     engine::FileStore::Durability durability = engine::FileStore::Durability::Synced);
    bool CanRestoreSavedLevel() const;
    std::vector<rules::PlacedTile> SavedTiles(const GameData& gameData) const;
    // The record to write: the progress with the model's scores and tutorial.
    PlayerProgress SettledRecord() const;
    void CountTurn(const rules::TurnResult& result, int gameScore);

    int width = 0;
    int height = 0;
    game::GameState _previousGameState = game::GameState::Tutorial;
    game::GameState _gameState = game::GameState::Tutorial;
    rules::Game rules;
    BestGames bestGames;
    // While the tutorial or a daily board is played: the record as it stood, the only one written.
    std::optional<PlayerProgress> heldRecord;
    struct DailyRun {
        long long day = 0;
        rules::Game heldRules;  // the game in progress, to resume
    };
    std::optional<DailyRun> daily;
    // The next level load lays out the held game's model as it is.
    bool resumeHeldRules = false;
    game::DailyResults dailyResults;
    rules::Story story;
    rules::StoryReader storyReader{story};
    // The tutorial's last turn drew the board of the level that follows it.
    bool freshBoardDrawn = false;
    bool levelRestored = false;
    // Settled turns always reach the file; they wait for the disk at most once a second, and a
    // pause or quit always does (each turn of a player who takes longer stays synced).
    engine::SyncPacer settledTurnSyncs{std::chrono::seconds(1)};
};

}  // namespace game
