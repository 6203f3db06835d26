#pragma once
// The game's events on the EventBus: one struct each, carrying its arguments. kName is the
// event's text in logs and analytics; kListeners names every listener in the game scene, and
// tests/game/scene/EventListenersTest.cpp checks it against the scene's real subscriptions.
// Each comment says who publishes. Listeners subscribe in OnEnable and leave in OnDisable.
//
// One accepted tap: Click -> TapsChanged, TapAccepted -> DisableInput -> Combo and ScoreChanged per
// merge -> ChainComplete -> gravity until GravitySettled -> refill -> EnableInput; the reward stars
// land meanwhile with TapsChanged.
//
// Outside the scene, the simulator's GameMeasures hears TapAccepted, Combo, ChainComplete,
// NewBiggestNumber and ScoreChanged; the web shell hears Click and GameStateChanged and publishes
// ProgressSaved when the browser's storage answers.
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/GameState.h"

namespace game {

class GridNode;

namespace rules {
enum class Refusal : std::uint8_t;
}

namespace event {

// GameManager::SetGameState, before the state is stored.
struct GameStateChanging {
    static constexpr std::string_view kName = "PreGameStateChange";
    static constexpr std::string_view kListeners[] = {"GUIManager::OnGameStatePreChange",
                                                      "BlueBackground::ShowBackground", "PlayerInput::ToggleInput"};
    GameState state;
    GameState previous;
};

// GameManager::SetGameState, after the state is stored. ScoreLabel listens as ScoreText and as
// ScoreTextLose.
struct GameStateChanged {
    static constexpr std::string_view kName = "PostGameStateChange";
    static constexpr std::string_view kListeners[] = {
        "ScoreLabel::LoadScore",        "AnalyticsReporter::OnGameStateChange",
        "Tutorial::DisableTutorial",    "SoundPlayer::OnGameStateChange",
        "Announcer::OnGameStateChange", "RefusedTapNotice::OnGameStateChange"};
    GameState state;
    GameState previous;
};

// PlayerInput::OnClick, even when nothing was hit.
struct Click {
    static constexpr std::string_view kName = "OnClick";
    static constexpr std::string_view kListeners[] = {"TapManager::CheckTap"};
    engine::RaycastHit hit;
};

// TapManager::CheckTap, per tap the rules refuse.
struct TapRefused {
    static constexpr std::string_view kName = "OnTapRefused";
    static constexpr std::string_view kListeners[] = {"RefusedTapNotice::Tell", "SoundPlayer::OnTapRefused",
                                                      "Announcer::OnTapRefused"};
    rules::Refusal why;
};

// TapManager::CheckTap, per accepted tap.
struct TapAccepted {
    static constexpr std::string_view kName = "OnGridUpdate";
    static constexpr std::string_view kListeners[] = {"MergeManager::MergeTiles", "SoundPlayer::OnTap"};
    GridNode* tapped;
    int tapsLeft;
};

// GameManager::LoadLevel, TapManager::CheckTap, MergeManager::MergeTiles (a tap that merged
// nothing), ShowStars::Landing. TapManager ends the game at 0.
struct TapsChanged {
    static constexpr std::string_view kName = "OnTapUpdate";
    static constexpr std::string_view kListeners[] = {"TapManager::UpdateTaps", "TapsLeftUpdate::UpdateText",
                                                      "TutorialText::UpdateText", "Announcer::OnTapUpdate"};
    int tapsLeft;
};

// ShowStars::Landing, when a chain's reward stars reach the counter.
struct StarsLanded {
    static constexpr std::string_view kName = "OnStarsLanded";
    static constexpr std::string_view kListeners[] = {"SoundPlayer::OnStarsLanded"};
    int stars;
};

// MergeManager::MergeTiles, at a tap's first merge.
struct DisableInput {
    static constexpr std::string_view kName = "DisableInput";
    static constexpr std::string_view kListeners[] = {"PlayerInput::DisableInput"};
};

// SpawnManager::FinishSequence, at the end of a refill that removed nothing.
struct EnableInput {
    static constexpr std::string_view kName = "EnableInput";
    static constexpr std::string_view kListeners[] = {"PlayerInput::EnableInput", "Announcer::OnEnableInput"};
};

// MergeManager::MergeTiles at the end of a tap's chain; SpawnManager::DeleteTooSmall with no
// merges at the origin.
struct ChainComplete {
    static constexpr std::string_view kName = "OnMergeComplete";
    static constexpr std::string_view kListeners[] = {"GridManager::SlideTiles", "ShowStars::SpawnStars"};
    int merges;
    engine::Vector3 position;
};

// MergeManager::PlayScore, per merge.
struct Combo {
    static constexpr std::string_view kName = "OnCombo";
    static constexpr std::string_view kListeners[] = {"ShowCombo::DisplayCombo", "SoundPlayer::OnMerge"};
    int tilesMerged;
    engine::Vector3 position;
};

// GridManager::RunGravityPass, when nothing fell (tutorial done).
struct GravitySettled {
    static constexpr std::string_view kName = "OnEndSequence";
    static constexpr std::string_view kListeners[] = {"SpawnManager::FillUpGrid"};
};

// ScoreManager::SetScore. ScoreLabel listens as ScoreText.
struct ScoreChanged {
    static constexpr std::string_view kName = "OnScoreChanged";
    static constexpr std::string_view kListeners[] = {"GameManager::UpdateScore", "ScoreLabel::UpdateScore"};
    int score;
    int bestScore;
};

// MergeManager::PlayRaise, a new highest; SpawnManager::EliminateMinimum, the removal threshold
// (not a new highest).
struct NewBiggestNumber {
    static constexpr std::string_view kName = "OnNewBiggestNumber";
    static constexpr std::string_view kListeners[] = {
        "NewBiggestNumber::ShowDisplay", "SoundPlayer::OnNewBiggestNumber", "Announcer::OnNewBiggestNumber"};
    int number;
    bool newHighest;
};

// GridManager::DelayedSlideTiles, after the first tutorial board's merge.
struct FirstTutorialDone {
    static constexpr std::string_view kName = "OnFirstTutorialDone";
    static constexpr std::string_view kListeners[] = {"TutorialText::ToggleTexts", "SpawnManager::FillUpGridTutorial",
                                                      "Tutorial::OnFirstTutorialDone"};
};

// GridManager::DelayedSlideTiles, after the second tutorial board's merge.
struct SecondTutorialDone {
    static constexpr std::string_view kName = "OnSecondTutorialDone";
    static constexpr std::string_view kListeners[] = {"TutorialText::EndText"};
};

// GameManager::WriteRecord, after every save.
struct ProgressSaved {
    static constexpr std::string_view kName = "OnProgressSaved";
    static constexpr std::string_view kListeners[] = {"SaveFailedNotice::ShowResult"};
    bool written;
};

// Every event above, for the checks that walk them all.
template <class... Events>
struct EventList {};
using AllEvents = EventList<GameStateChanging, GameStateChanged, Click, TapRefused, TapAccepted, TapsChanged,
                            StarsLanded, DisableInput, EnableInput, ChainComplete, Combo, GravitySettled, ScoreChanged,
                            NewBiggestNumber, FirstTutorialDone, SecondTutorialDone, ProgressSaved>;

}  // namespace event

}  // namespace game
