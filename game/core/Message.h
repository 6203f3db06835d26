#pragma once
// The names of the game's events on the EventBus. Each constant's value is the event name itself,
// except OnStopTime, whose event is "OnBulletShoot".
#include <string_view>

namespace game {

class Message {
public:
    Message() = delete;

    static constexpr std::string_view PreGameStateChange = "PreGameStateChange";
    static constexpr std::string_view PostGameStateChange = "PostGameStateChange";
    static constexpr std::string_view OnClick = "OnClick";
    static constexpr std::string_view OnGridUpdate = "OnGridUpdate";
    static constexpr std::string_view OnTapUpdate = "OnTapUpdate";
    static constexpr std::string_view DisableInput = "DisableInput";
    static constexpr std::string_view EnableInput = "EnableInput";
    static constexpr std::string_view OnMergeComplete = "OnMergeComplete";
    static constexpr std::string_view OnCombo = "OnCombo";
    static constexpr std::string_view OnEndSequence = "OnEndSequence";
    static constexpr std::string_view OnScoreChanged = "OnScoreChanged";
    static constexpr std::string_view OnNewBiggestNumber = "OnNewBiggestNumber";
    static constexpr std::string_view OnFirstTutorialDone = "OnFirstTutorialDone";
    static constexpr std::string_view OnSecondTutorialDone = "OnSecondTutorialDone";
    static constexpr std::string_view LockInput = "LockInput";
    // (bool written): the save file was written, or could not be.
    static constexpr std::string_view OnProgressSaved = "OnProgressSaved";

    // Names kept for screens and tools; nothing in the game publishes or hears them.
    static constexpr std::string_view GUIPanelChange = "GUIPanelChange";
    static constexpr std::string_view ShowStars = "ShowStars";
    static constexpr std::string_view OnStopTime = "OnBulletShoot";
};

}  // namespace game
