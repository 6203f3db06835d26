#pragma once
// The real game scene, headless, in a fresh data folder, on a seeded generator. Optionally
// starts from a saved board laid out as rows from top to bottom. A level that loads is already
// in Gameplay when the constructor returns.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

using chainup::Board;

struct SavedLevel {
    Board board;  // rows from top to bottom, 5 x 7 for the shipped settings
    int taps = 5;
    int score = 100;
    int bestScore = 500;
};

// 5 x 7, no group anywhere: a tap on the 1 raises it to a 2 beside no other 2 and scores nothing.
inline const SavedLevel kNoGroupLevel{{{5, 6, 5, 6, 5},
                                       {6, 5, 6, 5, 6},
                                       {5, 6, 5, 6, 5},
                                       {6, 5, 1, 5, 6},
                                       {5, 6, 5, 6, 5},
                                       {6, 5, 6, 5, 6},
                                       {5, 6, 5, 6, 5}},
                                      4,
                                      100,
                                      500};

struct GameFixtureOptions {
    std::uint64_t seed = kDefaultSeed;
    std::optional<SavedLevel> saved;       // none: a first launch (tutorial)
    bool tutorialDone = false;             // with no saved level: start on a fresh board
    chainup::SessionDisplayMaker display;  // none: nothing is drawn
    bool enterGameplay = true;             // false: stop in the PreGameplay frame a level load passes through
    chainup::SaveKeeping saves = chainup::SaveKeeping::OnDisk;
    bool musicOn = true;  // as a new record has it
};

class GameFixture {
public:
    explicit GameFixture(GameFixtureOptions options = {});
    ~GameFixture();

    chainup::GameSession& Session() { return *session; }
    void Tap(int column, int row) { session->Tap(column, row); }
    void Settle() { session->Settle(); }
    Board CurrentBoard() const { return session->CurrentBoard(); }
    // Ends this run (quit callbacks, as the app's end) and starts the app again on the same folder.
    void Restart();
    // Ends this run as a kill would (no pause, no quit callbacks) and starts the app again.
    void Kill();
    // Where a save on the disk goes; with saves in memory, nothing is written there.
    std::filesystem::path dataDir() const { return dataFolder.Path(); }

    static void WriteSave(const GameFixtureOptions& options);
    // The save file's bytes as they stand.
    static std::string SaveBytes();

private:
    void Launch();

    TempFolder dataFolder;
    chainup::SessionDisplayMaker display;
    bool enterGameplay;
    chainup::SaveKeeping saves;
    std::unique_ptr<chainup::GameSession> session;
};

}  // namespace testing_support
