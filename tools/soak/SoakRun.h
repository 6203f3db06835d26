#pragma once
// Random play of one seed on the real headless scene, in the seed's data folder: taps on
// random cells at random moments (mid-animation too), settles, waits, pauses, quits and kills
// with the app started again on the same folder, and "Try again" on the lose screen. After
// every action the game's invariants are checked; each broken one is reported with the seed and
// the step, and the game is started again so that one fault does not hide the next.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "tools/soak/SharedNote.h"
#include "tools/soak/SoakTotals.h"

namespace soak {

class SoakRun {
public:
    // Plays on `dataDir` until `totals` counts `tapGoal` taps. A run after a crash of the seed
    // (leg 1, 2, ...) takes other random draws and finds the folder as the crash left it.
    // `where` always names the action under way, for the parent to report a crash.
    SoakRun(std::uint64_t seed, int leg, std::filesystem::path dataDir, std::int64_t tapGoal, SoakTotals& totals,
            SharedNote& where, std::ostream& report);

    // False when the game cannot even start: nothing more can run on this seed.
    bool Play();
    // Error lines of the game's log are failures; the log sink hands them over here.
    void LogError(std::string line) { loggedErrors_.push_back(std::move(line)); }

private:
    // A game settled in play at the moment of a quit, to compare with what the restart brings back.
    struct SettledGame {
        chainup::Board board;
        int taps = 0;
        int score = 0;
    };

    void Step();
    void RandomAction();
    void TapRandomCell();
    void OnLoseScreen();
    void Restart(bool quitFirst);
    void Launch();
    void TearDown();
    void Relaunch(bool quitFirst);
    void CheckRestoreOf(const SettledGame& before);
    void CheckInvariants();
    void Fail(const std::string& what);
    void Recover(bool fromException);
    // Names the action under way, for failure reports and for the parent after a crash.
    void Doing(std::string action);
    std::string Where() const;
    std::string Recent() const;

    int Between(int low, int high);  // both included
    double Seconds(double high);     // [0, high)
    bool Chance(double probability);

    std::uint64_t seed_;
    std::filesystem::path dataDir_;
    std::int64_t tapGoal_;
    SoakTotals& totals_;
    SharedNote& where_;
    std::ostream& report_;
    std::mt19937_64 random_;
    std::unique_ptr<chainup::GameSession> session_;
    std::string action_;              // the current step's action, for reports
    std::deque<std::string> recent_;  // the actions before it, oldest first
    std::vector<std::string> loggedErrors_;
    bool wasLost_ = false;
    int stepsOnLoseScreen_ = 0;
};

}  // namespace soak
