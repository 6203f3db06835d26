#pragma once
// The names of the game's events on the EventBus. Each constant's value is the event name itself.
#include <string_view>

namespace game {

class Message {
public:
    Message() = delete;

    // Each event: (arguments) publisher -> listeners. Listeners subscribe in OnEnable and leave in OnDisable.
    // One accepted tap: OnClick -> OnTapUpdate, OnGridUpdate -> DisableInput -> OnCombo and OnScoreChanged per
    // merge -> OnMergeComplete -> gravity until OnEndSequence -> refill -> EnableInput; the reward stars
    // land meanwhile with OnTapUpdate.

    // (GameState new, GameState previous) GameManager::SetGameState, before the state is stored
    //   -> GUIManager::OnGameStatePreChange, BlueBackground::ShowBackground, PlayerInput::ToggleInput
    static constexpr std::string_view PreGameStateChange = "PreGameStateChange";
    // (GameState new, GameState previous) GameManager::SetGameState, after the state is stored
    //   -> ScoreText and ScoreTextLose (ScoreLabel::LoadScore), AnalyticsReporter::OnGameStateChange,
    //      Tutorial::DisableTutorial, SoundPlayer::OnGameStateChange, Announcer::OnGameStateChange
    static constexpr std::string_view PostGameStateChange = "PostGameStateChange";
    // (RaycastHit, published even when nothing was hit) PlayerInput::OnClick -> TapManager::CheckTap
    static constexpr std::string_view OnClick = "OnClick";
    // (rules::Refusal why) TapManager::CheckTap, per tap the rules refuse -> RefusedTapNotice::Tell,
    //   SoundPlayer::OnTapRefused, Announcer::OnTapRefused
    static constexpr std::string_view OnTapRefused = "OnTapRefused";
    // (GridNode* tapped, int taps left) TapManager::CheckTap, per accepted tap -> MergeManager::MergeTiles,
    //   SoundPlayer::OnTap
    static constexpr std::string_view OnGridUpdate = "OnGridUpdate";
    // (int taps left) GameManager::LoadLevel, TapManager::CheckTap, MergeManager::MergeTiles (a tap that
    // merged nothing), ShowStars::Landing -> TapManager::UpdateTaps (0 ends the game),
    //   TapsLeftUpdate::UpdateText, TutorialText::UpdateText, Announcer::OnTapUpdate
    static constexpr std::string_view OnTapUpdate = "OnTapUpdate";
    // (int stars) ShowStars::Landing, when a chain's reward stars reach the counter -> SoundPlayer::OnStarsLanded
    static constexpr std::string_view OnStarsLanded = "OnStarsLanded";
    // () MergeManager::MergeTiles, at a tap's first merge -> PlayerInput::DisableInput
    static constexpr std::string_view DisableInput = "DisableInput";
    // () SpawnManager::FinishSequence, at the end of a refill that removed nothing -> PlayerInput::EnableInput,
    //   Announcer::OnEnableInput
    static constexpr std::string_view EnableInput = "EnableInput";
    // (int merges in the chain, Vector3 position) MergeManager::MergeTiles at the end of a tap's chain;
    // SpawnManager::DeleteTooSmall with (0, origin) -> Gravity::SlideTiles, ShowStars::SpawnStars
    static constexpr std::string_view OnMergeComplete = "OnMergeComplete";
    // (int tiles merged, Vector3 position) MergeManager::PlayScore, per merge -> ShowCombo::DisplayCombo,
    //   SoundPlayer::OnMerge
    static constexpr std::string_view OnCombo = "OnCombo";
    // () Gravity::RunGravityPass, when nothing fell (tutorial done) -> SpawnManager::FillUpGrid
    static constexpr std::string_view OnEndSequence = "OnEndSequence";
    // (int score, int best score) ScoreManager::SetScore -> GameManager::UpdateScore,
    //   ScoreText (ScoreLabel::UpdateScore)
    static constexpr std::string_view OnScoreChanged = "OnScoreChanged";
    // (int number, bool new highest) MergeManager::PlayRaise with true; SpawnManager::EliminateMinimum with the
    // removal threshold and false -> NewBiggestNumber::ShowDisplay, SoundPlayer::OnNewBiggestNumber,
    //   Announcer::OnNewBiggestNumber
    static constexpr std::string_view OnNewBiggestNumber = "OnNewBiggestNumber";
    // () Gravity::DelayedSlideTiles, after the first tutorial board's merge
    //   -> TutorialText::ToggleTexts, SpawnManager::FillUpGridTutorial, Tutorial::ShowHand
    static constexpr std::string_view OnFirstTutorialDone = "OnFirstTutorialDone";
    // () Gravity::DelayedSlideTiles, after the second tutorial board's merge -> TutorialText::EndText
    static constexpr std::string_view OnSecondTutorialDone = "OnSecondTutorialDone";
    // (bool written) GameManager::WriteRecord, after every save -> SaveFailedNotice::ShowResult
    static constexpr std::string_view OnProgressSaved = "OnProgressSaved";
};

}  // namespace game
