#include "app/GameSession.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/PersistentData.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
#include "game/play/ScoreManager.h"
#include "game/play/TapManager.h"
#include "game/scene/GameScene.h"
#include "game/tiles/Tile.h"
#include "game/ui/screens/GUIManager.h"
#include "game/ui/screens/GUIScreen.h"

namespace chainup {

namespace {

// Cells lie on a lattice of unit spacing, possibly offset by a half: key them by half units.
int LatticeKey(float coordinate) { return static_cast<int>(std::lround(coordinate * 2)); }

struct BoardGeometry {
    std::vector<int> columns;  // keys of x, ascending
    std::vector<int> rows;     // keys of y, ascending (row 0 at the bottom)
};

BoardGeometry GeometryOf(const std::vector<game::GridNode*>& nodes) {
    BoardGeometry geometry;
    for (const game::GridNode* node : nodes) {
        geometry.columns.push_back(LatticeKey(node->Position().x));
        geometry.rows.push_back(LatticeKey(node->Position().y));
    }
    for (auto* keys : {&geometry.columns, &geometry.rows}) {
        std::sort(keys->begin(), keys->end());
        keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
    }
    return geometry;
}

int IndexOf(const std::vector<int>& keys, int key) {
    return static_cast<int>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

GameSession::GameSession(const SessionDisplayMaker& display, SaveKeeping saves)
    : scene_(std::make_unique<engine::Scene>()) {
    if (saves == SaveKeeping::InMemory) engine::PersistentData::KeepInMemory();
    engine::Input::Reset();
    if (display) {
        display_ = display(*scene_);
        platform_ = &display_->platform();
    } else {
        ownPlatform_ = std::make_unique<engine::HeadlessPlatform>(*scene_);
        platform_ = ownPlatform_.get();
    }
    game::scene::BuildGameScene(*scene_);
    platform_->Frame();
}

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

bool GameSession::Settled() const {
    if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) return true;
    return scene_->Idle() && game::PlayerInput::instance()->inputEnabled();
}

void GameSession::Settle() {
    platform_->clock().SetJumpMode(true);
    const bool settled = platform_->RunUntil([this] { return Settled(); }, kSettleLimit);
    platform_->clock().SetJumpMode(false);
    if (!settled && !QuitRequested()) throw SessionError("the game did not settle within 120 s of game time");
}

void GameSession::Tap(int column, int row) {
    const auto& nodes = game::GridManager::instance()->Nodes;
    const BoardGeometry geometry = GeometryOf(nodes);
    const int width = static_cast<int>(geometry.columns.size()), height = static_cast<int>(geometry.rows.size());
    if (column < 0 || row < 0 || column >= width || row >= height)
        throw SessionError("cell (" + std::to_string(column) + ", " + std::to_string(row) + ") is outside the " +
                           std::to_string(width) + " x " + std::to_string(height) + " board");
    const engine::Vector3 centre{static_cast<float>(geometry.columns[column]) / 2,
                                 static_cast<float>(geometry.rows[row]) / 2, 0};
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw SessionError("the scene has no camera");
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    const engine::Vector2 point{screen.x, screen.y};
    engine::Input::Queue({engine::InputEvent::Kind::TouchDown, point});
    engine::Input::Queue({engine::InputEvent::Kind::TouchUp, point});
    Frames(1);
}

void GameSession::Pause() { platform_->Pause(true); }
void GameSession::Resume() { platform_->Pause(false); }
void GameSession::Quit() { platform_->Quit(); }

Board GameSession::CurrentBoard() const {
    const auto& nodes = game::GridManager::instance()->Nodes;
    const BoardGeometry geometry = GeometryOf(nodes);
    Board board(geometry.rows.size(), std::vector<int>(geometry.columns.size(), 0));
    for (const game::GridNode* node : nodes) {
        const int column = IndexOf(geometry.columns, LatticeKey(node->Position().x));
        const int rowFromBottom = IndexOf(geometry.rows, LatticeKey(node->Position().y));
        board[board.size() - 1 - rowFromBottom][column] = node->Tile ? node->Tile->Number : 0;
    }
    return board;
}

nlohmann::ordered_json GameSession::Dump() const {
    nlohmann::ordered_json dump;
    const Board board = CurrentBoard();
    dump["state"] = game::ToString(game::GameManager::instance()->GameState());
    dump["taps"] = game::TapManager::instance()->TapsLeft();
    dump["score"] = game::ScoreManager::Score();
    dump["best"] = game::ScoreManager::BestScore();
    dump["input"] = game::PlayerInput::instance()->inputEnabled();
    dump["width"] = board.empty() ? 0 : board.front().size();
    dump["height"] = board.size();
    dump["board"] = board;
    auto screens = nlohmann::ordered_json::array();
    for (const game::GUIScreen* screen : game::GUIManager::instance()->AllOpenedUIScreens())
        screens.push_back(game::ToString(screen->GUIScreenType));
    dump["screens"] = screens;
    auto texts = nlohmann::ordered_json::array();
    for (const engine::TextLabel* label : scene_->FindObjectsOfType<engine::TextLabel>())
        if (label->isActiveAndEnabled()) texts.push_back(label->text);
    dump["texts"] = texts;
    return dump;
}

}  // namespace chainup
