#pragma once
// One run of the game scene on the headless backend's virtual clock, with the operations a
// script or a test performs on it: advance time, tap a cell through the real input path, pause,
// quit, read the state back as JSON and, when it has a display, save the frame as PNG.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/GameDump.h"
#include "app/SessionDisplay.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"

namespace chainup {

struct SessionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The player's game saves on the disk. A run that plays many games keeps its saves in memory:
// the same save code and bytes, but no disk write per turn. They stay there for later sessions
// of the same run, as a folder would, until the data folder is pointed anywhere again.
enum class SaveKeeping { OnDisk, InMemory };

class GameSession {
public:
    static constexpr double kSettleLimit = 120.0;  // seconds of game time

    // Builds the scene and runs its first frame (the game's start-up), drawn on the display the
    // maker makes; with no maker nothing is drawn.
    explicit GameSession(const SessionDisplayMaker& display = {}, SaveKeeping saves = SaveKeeping::OnDisk);
    ~GameSession();

    engine::Scene& scene() { return *scene_; }
    engine::HeadlessPlatform& platform() { return *platform_; }

    // Frames, Wait and Settle end early, between two frames, once a quit signal has arrived.
    bool QuitRequested() const { return engine::HeadlessPlatform::QuitRequested(); }
    void Frames(int count);
    void Wait(double seconds);
    // Runs until nothing is pending and input is on, or the game is lost. Throws SessionError
    // after kSettleLimit seconds of game time.
    void Settle();
    // Settles, then runs until nothing at all is pending: a lost game's screen has opened. Throws
    // SessionError after kSettleLimit seconds of game time.
    void Rest();
    // A touch pressed and released at the centre of the cell (column from the left, row from
    // the bottom); throws SessionError for a cell outside the board.
    void Tap(int column, int row);
    // Queues that touch for the next frame of whatever loop runs the current game (a window's too).
    static void TouchCell(int column, int row);
    // A key pressed for a frame, then released for one; with `control`, the Ctrl key held around it.
    void Key(int key, bool control);
    // A touch at the centre of the on-screen button whose text is `label`, and a frame. Waits up
    // to a second for the interface to take taps again after the last press. Throws SessionError
    // when no active button says so, or something else lies over it.
    void Press(const std::string& label);
    // Nothing of `scene` is pending and input is on, or the game is lost.
    static bool Settled(engine::Scene& scene);
    void Pause();
    void Resume();
    void Quit();
    // Writes the last drawn frame as PNG; throws SessionError when nothing is drawn.
    void Screenshot(const std::string& path) const;

    Board CurrentBoard() const;
    nlohmann::ordered_json Dump() const;

private:
    bool Settled() const { return Settled(*scene_); }

    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<SessionDisplay> display_;
    std::unique_ptr<engine::HeadlessPlatform> ownPlatform_;
    engine::HeadlessPlatform* platform_ = nullptr;
};

}  // namespace chainup
