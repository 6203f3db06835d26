/*
 * Plays one stretch of a seed: Play launches the game and repeats Step until the tap count reaches
 * the goal. A step draws an action, carries it out on the session and ends in CheckInvariants or,
 * after an exception, in Recover. Doing has to come before the action touches the game, because
 * the note it writes is what remains after a crash. Counts go straight into the caller's totals,
 * so a later run on the same totals carries on from them. Launch and TearDown create and destroy
 * the session.
 */
#include "tools/soak/SoakRun.h"

#include <exception>
#include <stdexcept>
#include <system_error>

#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/play/TapManager.h"
#include "tools/soak/GameInvariants.h"
#include "tools/soak/TryAgainButton.h"

namespace soak {

namespace {

using game::GameState;

// Compared with the failures in the shared totals, so all runs on the same totals use up one
// allowance.
constexpr int kPrintedFailuresPerSeed = 20;
// The lose screen fades in: a press before that may not reach the button.
constexpr double kLoseScreenShown = 1.0;
constexpr int kStepsBeforeStuckOnLoseScreen = 200;
constexpr std::size_t kRecentActionsReported = 8;

GameState State() { return game::GameManager::instance()->GameState(); }

// A board of two rows, 1 2 and 3 4, becomes "[1 2 / 3 4]".
std::string Describe(const chainup::Board& board) {
    std::string text;
    for (const auto& row : board) {
        text += text.empty() ? "[" : " / ";
        for (std::size_t i = 0; i < row.size(); ++i) text += (i ? " " : "") + std::to_string(row[i]);
    }
    return text + "]";
}

}  // namespace

// Two generators are seeded: random_ for the choices made here and the engine's own. Both depend
// only on seed and leg, so the same pair repeats the same draws; for the engine, seed 3 with leg 2
// gives 3002.
SoakRun::SoakRun(std::uint64_t seed, int leg, std::filesystem::path dataDir, std::int64_t tapGoal, SoakTotals& totals,
                 SharedNote& where, std::ostream& report)
    : seed_(seed), dataDir_(std::move(dataDir)), tapGoal_(tapGoal), totals_(totals), where_(where), report_(report),
      random_(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(leg) + 1) {
    engine::Random::Seed(seed * 1000 + static_cast<std::uint64_t>(leg));
}

bool SoakRun::Play() {
    engine::PersistentData::SetPath(dataDir_.string());
    Doing("start-up");
    bool playable = true;
    try {
        Launch();
        CheckInvariants();
        while (totals_.taps < tapGoal_) Step();
    } catch (const std::exception& error) {
        // The game threw as it started, here or on an emptied folder after a fault.
        Fail(std::string("the game cannot start: ") + error.what());
        playable = false;
    }
    // Reached on both ways out, so the last session's time is counted too; if Launch threw, there
    // is no session and this does nothing.
    TearDown();
    return playable;
}

void SoakRun::Step() {
    ++totals_.steps;
    // action_ still names the previous step here, so recent_ holds only what came before the
    // action about to be drawn.
    recent_.push_back(action_);
    if (recent_.size() > kRecentActionsReported) recent_.pop_front();
    try {
        // The other 40% of steps on the lose screen try ordinary actions there, taps and pauses
        // included.
        if (State() == GameState::GameOverLose && Chance(0.6)) OnLoseScreen();
        else RandomAction();
    } catch (const std::exception& error) {
        Fail(std::string("exception: ") + error.what());
        // The checks below are skipped, as Recover has already examined the restarted game.
        Recover(true);
        return;
    }
    CheckInvariants();
}

// The bounds are cumulative shares of 100: tap 55, frames 12, wait 10, settle 12, pause 6, quit 4,
// kill 1.
void SoakRun::RandomAction() {
    const int pick = Between(0, 99);
    if (pick < 55) {
        TapRandomCell();
    } else if (pick < 67) {
        const int frames = Between(1, 30);
        Doing("frames " + std::to_string(frames));
        session_->Frames(frames);
    } else if (pick < 77) {
        const double seconds = Seconds(1.5);
        Doing("wait " + std::to_string(seconds));
        session_->Wait(seconds);
    } else if (pick < 89) {
        Doing("settle");
        session_->Settle();
    } else if (pick < 95) {
        Doing("pause, resume");
        ++totals_.pauses;
        session_->Pause();
        if (Chance(0.5)) session_->Frames(Between(1, 3));
        session_->Resume();
    } else if (pick < 99) {
        Restart(true);
    } else {
        Restart(false);
    }
}

void SoakRun::TapRandomCell() {
    const chainup::Board board = session_->CurrentBoard();
    // Named before the early return, or a report on this step would show the action of the step
    // before.
    Doing("tap on a board without cells");
    if (board.empty() || board.front().empty()) return;
    const int column = Between(0, static_cast<int>(board.front().size()) - 1);
    const int row = Between(0, static_cast<int>(board.size()) - 1);
    Doing("tap " + std::to_string(column) + " " + std::to_string(row));
    // Counted before it is sent, so a crash inside the tap still counts as progress for PlaySeed,
    // which gives up after crashes without a tap.
    ++totals_.taps;
    session_->Tap(column, row);
}

void SoakRun::OnLoseScreen() {
    // Counts calls since the last launch that found the game still lost; the 201st fails.
    // CheckInvariants clears the count once a new game runs, Launch at any restart.
    if (++stepsOnLoseScreen_ > kStepsBeforeStuckOnLoseScreen) {
        Fail("stuck on the lose screen: \"Try again\" pressed for " + std::to_string(kStepsBeforeStuckOnLoseScreen) +
             " steps without a new game");
        Recover(false);
        return;
    }
    if (Chance(0.15)) {
        Restart(true);
        return;
    }
    Doing("try again");
    // The wait is random between 0 and 1 second, so the press may come too early to work; a later
    // step then presses again. Only a missing button gets the full second and another try, and the
    // exception after that ends in Recover.
    session_->Wait(Seconds(kLoseScreenShown));
    if (!PressTryAgain(*session_)) {
        session_->Wait(kLoseScreenShown);
        if (!PressTryAgain(*session_)) throw std::runtime_error("the lose screen has no \"Try again\" button");
    }
    ++totals_.tryAgains;
}

void SoakRun::Restart(bool quitFirst) {
    Doing(quitFirst ? "quit, start again" : "kill, start again");
    std::optional<SettledGame> settled;
    // Taken before Relaunch, which destroys the session these values are read from.
    if (quitFirst && State() == GameState::Gameplay && game::ScoreManager::Score() > 0 && Settled(*session_))
        settled = SettledGame{session_->CurrentBoard(), game::TapManager::instance()->TapsLeft(),
                              game::ScoreManager::Score()};
    Relaunch(quitFirst);
    if (settled) CheckRestoreOf(*settled);
}

void SoakRun::Relaunch(bool quitFirst) {
    ++(quitFirst ? totals_.restarts : totals_.kills);
    // A kill differs only in leaving out Quit. It also works without a session, which Recover
    // needs when Launch itself threw.
    if (quitFirst) session_->Quit();
    TearDown();
    Launch();
}

void SoakRun::TearDown() {
    if (!session_) return;
    totals_.gameSeconds += session_->scene().clock().time;
    session_.reset();
}

void SoakRun::Launch() {
    session_ = std::make_unique<chainup::GameSession>();
    // A level load passes through PreGameplay for one frame; half the time the first tap comes in it.
    if (State() == GameState::PreGameplay && Chance(0.5)) session_->Frames(1);
    // A save that opens on the lose screen sets this at once, so CheckInvariants does not count
    // the same loss again.
    wasLost_ = State() == GameState::GameOverLose;
    stepsOnLoseScreen_ = 0;
}

void SoakRun::CheckRestoreOf(const SettledGame& before) {
    ++totals_.checkedRestores;
    const chainup::Board board = session_->CurrentBoard();
    const int taps = game::TapManager::instance()->TapsLeft();
    const int score = game::ScoreManager::Score();
    // The level is already restored in the one frame of PreGameplay.
    const bool inPlay = State() == GameState::PreGameplay || State() == GameState::Gameplay;
    if (!inPlay || board != before.board || taps != before.taps || score != before.score)
        Fail("a game settled in play came back as " + game::ToString(State()) + ", " + std::to_string(taps) +
             " taps, score " + std::to_string(score) + ", " + Describe(board) + " instead of " +
             std::to_string(before.taps) + " taps, score " + std::to_string(before.score) + ", " +
             Describe(before.board));
}

void SoakRun::CheckInvariants() {
    // A logged error is reported but leaves the game running; a broken invariant also restarts it.
    // Launch has then set wasLost_ anew, so the update below is skipped.
    for (const std::string& line : loggedErrors_) Fail("error in the log: " + line);
    loggedErrors_.clear();
    const std::vector<std::string> broken = SoundPlay(*session_);
    for (const std::string& what : broken) Fail(what);
    if (!broken.empty()) {
        Recover(false);
        return;
    }
    const bool lost = State() == GameState::GameOverLose;
    if (lost && !wasLost_) ++totals_.losses;
    if (!lost) stepsOnLoseScreen_ = 0;
    wasLost_ = lost;
}

void SoakRun::Fail(const std::string& what) {
    // Failures 1 to 20 are printed, the 21st prints one notice and later ones only raise the
    // count. endl flushes each line, so a crash right afterwards cannot lose it.
    if (++totals_.failures <= kPrintedFailuresPerSeed) {
        report_ << "FAIL " << Where() << ": " << what << '\n' << "  after: " << Recent() << std::endl;
    } else if (totals_.failures == kPrintedFailuresPerSeed + 1) {
        report_ << "seed " << seed_ << ": further failures are counted, not printed (crashes still are)" << std::endl;
    }
}

// Starts the app again so that one fault does not hide the next: after a crash as after a kill,
// after a broken invariant with a quit. A game that is still broken then lives in the save: the
// player's only way out would be to delete it, so the run does the same.
void SoakRun::Recover(bool fromException) {
    const std::string failedAction = action_;
    std::string stillBroken;
    try {
        Relaunch(!fromException);
        session_->Settle();
        if (const auto broken = SoundPlay(*session_); !broken.empty()) stillBroken = broken.front();
    } catch (const std::exception& error) {
        stillBroken = std::string("exception: ") + error.what();
    }
    // Errors logged by the failed step or during the restart are dropped, so that the next check
    // does not report them as new failures.
    loggedErrors_.clear();
    if (stillBroken.empty()) return;
    Doing(failedAction + ", then a restart");
    Fail("still broken after a restart (" + stillBroken + "): starting again with no save");
    // The session goes before its folder does, and the folder exists again before Launch. An
    // exception from this last Launch is not caught here, and ends the run once it reaches Play.
    TearDown();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    Launch();
}

void SoakRun::Doing(std::string action) {
    action_ = std::move(action);
    // SharedNote cuts long text at its end, so seed, step and action come first.
    where_.Set(Where() + "\n  after: " + Recent());
}

std::string SoakRun::Where() const {
    return "seed " + std::to_string(seed_) + " step " + std::to_string(totals_.steps) + " tap " +
           std::to_string(totals_.taps) + " (" + action_ + ")";
}

std::string SoakRun::Recent() const {
    std::string text;
    for (const std::string& action : recent_) text += (text.empty() ? "" : "; ") + action;
    return text;
}

// The run's choices all draw from random_ through these three, so adding, removing or reordering a
// call shifts every later draw, and a known seed no longer replays its failure.
int SoakRun::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
double SoakRun::Seconds(double high) { return std::uniform_real_distribution<double>(0, high)(random_); }
bool SoakRun::Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

}  // namespace soak
