#pragma once
// The player's settings for the run: sound effects and music in the save's record (through
// GameManager), vibration, the refused tap's shake and the look in the settings file. Each change
// is written at once and takes effect at once.
#include <functional>

#include "game/core/PlayerSettings.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class GameSettings : public SingletonBehaviour<GameSettings> {
public:
    enum class Switch { SoundEffects, Music, Vibration, Shake };

    // Scene setting: what starts or stops the music when its switch turns (the sound player).
    std::function<void()> musicSwitched;
    // Scene setting: what repaints the scene in a look, at start and at each change.
    std::function<void(Look)> lookChanged;

    bool IsOn(Switch which) const;
    void Toggle(Switch which);

    static bool VibrationOn() { return instance()->settings.vibration; }
    static bool ShakeOn() { return instance()->settings.shakeRefusedTaps; }

    Look LookInUse() const { return settings.look; }
    void ChangeLook(Look look);

protected:
    void Awake() override;

private:
    PlayerSettings settings;
};

}  // namespace game
