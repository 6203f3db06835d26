#pragma once
// The player's progress record, kept in the save file. The fields are the file's members, in
// the file's order; a new record holds the values given here.
#include <memory>

#include "game/core/GameData.h"

namespace game {

struct PlayerProgress {
    int Level = 0;
    int globalLevelDoneCount = 0;
    bool tutorialDone = false;
    int currency = 0;
    int score = 0;
    int bestScore = 0;
    // The saved board, shared with GameManager's CurrentGameData after a save; none when no board
    // is saved. Only isLevelSaved says whether there is one to restore.
    std::shared_ptr<GameData> gameData;
    bool musicOn = false;  // the music is the player's choice: a new player hears none
    bool sfxOn = true;
    bool hapticOn = true;
    // Minutes, with fraction, from 00:00:00 on 1 January of year 1 to the last pause or quit.
    double appQuitTime = 0;
    // The same moment, recomputed at start-up from appQuitTime and read by nothing; minutes after
    // the zero date-time.
    double appQuitDateTime = 0;
    int finishedTutorials = 0;
    bool isLevelSaved = false;

    // The level as numbered for the player.
    int GUILevel() const { return Level + 1; }
    int NextGUILevel() const { return Level + 2; }

    // Both stop at the limits of an int rather than overflow; spending never goes below 0.
    void AddCoins(int newCoins);
    void SpendCoins(int coins);
    void FillData() { appQuitDateTime = appQuitTime; }

    // Compares saved boards by content, not by identity.
    friend bool operator==(const PlayerProgress& a, const PlayerProgress& b);
};

}  // namespace game
