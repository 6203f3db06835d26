/*
 * Owns one run of the game and drives it from outside. The constructor picks a platform, the
 * display's or its own headless one, builds the scene on it and runs a first frame; after that,
 * game time passes when a method runs frames through platform_. Taps, keys and button presses are
 * queued as input events and take effect in the frames that follow. Waiting methods switch the
 * clock's jump mode on for the wait and off again afterwards. Input and the game's managers are
 * reached through static calls, so sessions share them and should follow one another rather than
 * overlap.
 */
#include "app/GameSession.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PersistentData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
#include "game/scene/GameScene.h"
#include "game/ui/fitting/TransitionInputLock.h"

namespace chainup {

GameSession::GameSession(const SessionDisplayMaker& display, SaveKeeping saves)
    : scene_(std::make_unique<engine::Scene>()) {
    // Chosen before the scene is built, so that the game's start-up already uses the right store.
    // OnDisk changes nothing here: saves that an earlier session put in memory stay there.
    if (saves == SaveKeeping::InMemory) engine::PersistentData::KeepInMemory();
    engine::Input::Reset();
    if (display) {
        display_ = display(*scene_);
        // platform_ does not own: it points into display_ here and at ownPlatform_ in the other
        // branch. The rest of the class uses it without asking which.
        platform_ = &display_->platform();
    } else {
        ownPlatform_ = std::make_unique<engine::HeadlessPlatform>(*scene_);
        platform_ = ownPlatform_.get();
    }
    game::scene::BuildGameScene(*scene_);
    platform_->Frame();
}

// The resets are explicit because members are destroyed in reverse order of declaration, which
// would take the platform away before scene_.
GameSession::~GameSession() {
    // The scene goes first: its components still reach the platform as they leave.
    scene_.reset();
    display_.reset();
    ownPlatform_.reset();
}

void GameSession::Screenshot(const std::string& path) const {
    if (!display_) throw SessionError("screenshot needs --offscreen: nothing is drawn headless");
    display_->SaveScreenshot(path);
}

void GameSession::Frames(int count) {
    platform_->clock().SetJumpMode(false);
    platform_->RunFrames(count);
}

void GameSession::Wait(double seconds) {
    platform_->clock().SetJumpMode(true);
    platform_->RunFor(seconds);
    platform_->clock().SetJumpMode(false);
}

// A lost game counts at once, even while the scene still has work pending; Rest exists to wait
// that out. Otherwise the scene must be idle as well as the input on, or paused between turns.
bool GameSession::Settled(engine::Scene& scene) {
    if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) return true;
    const game::PlayerInput& input = *game::PlayerInput::instance();
    // The menu holds the board's input: a board at rest under it is settled.
    return scene.Idle() && (input.inputEnabled() || (input.Paused() && !input.TurnInProgress()));
}

void GameSession::Settle() {
    platform_->clock().SetJumpMode(true);
    const bool settled = platform_->RunUntil([this] { return Settled(); }, kSettleLimit);
    platform_->clock().SetJumpMode(false);
    // The wait can also end unsettled because of a quit signal, which is no error. Callers
    // therefore cannot take a normal return as proof that the game is settled.
    if (!settled && !QuitRequested()) throw SessionError("the game did not settle within 120 s of game time");
}

// The second wait matters after a loss, which Settle accepts while the scene is still busy. Each
// wait has its own 120 s limit, so the two together may take up to 240 s of game time.
void GameSession::Rest() {
    Settle();
    platform_->clock().SetJumpMode(true);
    const bool idle = platform_->RunUntil([this] { return scene_->Idle(); }, kSettleLimit);
    platform_->clock().SetJumpMode(false);
    if (!idle && !QuitRequested()) throw SessionError("the game did not come to rest within 120 s of game time");
}

void GameSession::Tap(int column, int row) {
    TouchCell(column, row);
    Frames(1);
}

// Works without a session: the board comes from the singletons and the time from the main camera's
// scene. It runs no frame itself; Tap adds the one that delivers the touch.
void GameSession::TouchCell(int column, int row) {
    const BoardGeometry geometry = CurrentBoardGeometry();
    const int width = static_cast<int>(geometry.columns.size()), height = static_cast<int>(geometry.rows.size());
    if (column < 0 || row < 0 || column >= width || row >= height)
        throw SessionError("cell (" + std::to_string(column) + ", " + std::to_string(row) + ") is outside the " +
                           std::to_string(width) + " x " + std::to_string(height) + " board");
    // Keys are half units, so halving one gives the world coordinate: with columns {-3, -1, 1, 3},
    // column 2 has key 1 and lies at x = 0.5. The range check above keeps the indexing in bounds.
    const engine::Vector3 centre{static_cast<float>(geometry.columns[column]) / 2,
                                 static_cast<float>(geometry.rows[row]) / 2, 0};
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw SessionError("the scene has no camera");
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    const engine::Vector2 point{screen.x, screen.y};
    // A finger that lifts at once, by the game's clock (the session's virtual one, headless).
    const double now = camera->scene().clock().time;
    engine::Input::Queue({.kind = engine::InputEvent::Kind::TouchDown, .position = point, .time = now});
    engine::Input::Queue({.kind = engine::InputEvent::Kind::TouchUp, .position = point, .time = now});
}

void GameSession::Key(int key, bool control) {
    const double now = scene_->clock().time;
    auto queue = [now](int code, bool down) {
        engine::Input::Queue({.kind = engine::InputEvent::Kind::Key, .down = down, .key = code, .time = now});
    };
    // Ctrl goes down before the key and comes up after it, so that it is held for the key's whole
    // press. The frame in between lets the game see the key down before its release is queued.
    if (control) queue(engine::KeyControl, true);
    queue(key, true);
    Frames(1);
    queue(key, false);
    if (control) queue(engine::KeyControl, false);
    Frames(1);
}

void GameSession::Press(const std::string& label) {
    // A press locks the interface against double taps for a moment.
    const auto unlocked = [] {
        // With no lock or no event system there is nothing to wait for, so the interface counts as
        // unlocked.
        const auto* lock = game::TransitionInputLock::instance();
        const auto* events = lock ? lock->gameObject().GetComponent<engine::EventSystem>() : nullptr;
        return !events || events->enabled();
    };
    platform_->clock().SetJumpMode(true);
    // The result is not checked: after a second the press goes on, and the tests below decide
    // whether it can be made.
    platform_->RunUntil(unlocked, 1.0);
    platform_->clock().SetJumpMode(false);
    // Headless, nothing is drawn: the interface is laid out only when asked.
    engine::Canvas::ForceUpdateCanvases(*scene_);
    std::vector<ShownButton> buttons = ShownButtons(*scene_);
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [&](const ShownButton& shown) { return shown.label == label; });
    // When several buttons share the label, the first in scene order is taken.
    if (found == buttons.end()) throw SessionError("no button on the screen says \"" + label + "\"");
    auto* rect = found->button->gameObject().GetComponent<engine::RectTransform>();
    auto* events = scene_->FindFirstObjectOfType<engine::EventSystem>();
    const engine::Vector2 centre = rect ? rect->screenRect().center() : engine::Vector2{};
    // Asks the event system what a touch at the centre would hit, so a button under another one is
    // refused instead of pressing the wrong one. A missing rect also ends here, before the
    // placeholder centre is used for a touch.
    if (!rect || !events || events->ButtonAt(centre) != found->button)
        throw SessionError("the button \"" + label + "\" is covered by something else");
    const double now = scene_->clock().time;
    engine::Input::Queue({.kind = engine::InputEvent::Kind::TouchDown, .position = centre, .time = now});
    engine::Input::Queue({.kind = engine::InputEvent::Kind::TouchUp, .position = centre, .time = now});
    Frames(1);
}

void GameSession::Pause() { platform_->Pause(true); }
void GameSession::Resume() { platform_->Pause(false); }
void GameSession::Quit() { platform_->Quit(); }

// The qualifier is needed: inside the class the plain name finds this method, which would call
// itself without end.
Board GameSession::CurrentBoard() const { return chainup::CurrentBoard(); }

nlohmann::ordered_json GameSession::Dump() const { return DumpGame(*scene_); }

}  // namespace chainup
