/*
 * Routes each switch to the store that holds it: the two sound flags sit in GameManager's progress
 * record, the rest in the settings read at Awake. A change goes into memory first, then to
 * storage, then to the scene's hook if one is set, so a hook that reads back finds the new value.
 */
#include "game/flow/GameSettings.h"

#include "game/flow/GameManager.h"

namespace game {

void GameSettings::Awake() {
    settings = PlayerSettings::Read();
    if (lookChanged) lookChanged(settings.look);
}

void GameSettings::ChangeLook(Look look) {
    settings.look = look;
    settings.Write();
    if (lookChanged) lookChanged(look);
}

bool GameSettings::IsOn(Switch which) const {
    const PlayerProgress& progress = GameManager::instance()->Progress;
    switch (which) {
        case Switch::SoundEffects: return progress.sfxOn;
        case Switch::Music: return progress.musicOn;
        case Switch::Vibration: return settings.vibration;
        case Switch::Shake: return settings.shakeRefusedTaps;
    }
    return false;
}

void GameSettings::Toggle(Switch which) {
    GameManager& game = *GameManager::instance();
    switch (which) {
        case Switch::SoundEffects:
            game.Progress.sfxOn = !game.Progress.sfxOn;
            // While a record is held, SaveSettings copies both sound flags into it; without that,
            // the end of a tutorial replay would bring the old ones back.
            game.SaveSettings();
            return;
        case Switch::Music:
            game.Progress.musicOn = !game.Progress.musicOn;
            game.SaveSettings();
            if (musicSwitched) musicSwitched();
            return;
        case Switch::Vibration: settings.vibration = !settings.vibration; break;
        case Switch::Shake: settings.shakeRefusedTaps = !settings.shakeRefusedTaps; break;
    }
    settings.Write();
}

}  // namespace game
