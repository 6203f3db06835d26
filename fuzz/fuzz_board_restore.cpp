// A hostile save through the real headless scene. The bytes make a progress record (flags,
// score, best, taps and a board of tiles at cell positions, off them or repeated, with numbers
// up to the integer limits), which is written as the save file; the game starts on it and the
// rest of the bytes drive it: taps at cell centres at any moment, frames, waits, settles, pauses,
// quits and kills with a start again on the same folder. At the end: a pause, then a reload.
// After every action the game must be playable or visibly lost, and nothing may throw.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/GameData.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/Configuration.h"
#include "game/core/config/LevelsConfiguration.h"
#include "game/flow/GameManager.h"
#include "tools/soak/GameInvariants.h"
#include "tools/soak/TryAgainButton.h"

namespace {

using chainup::GameSession;

constexpr int kMaxTiles = 80;
constexpr int kMaxActions = 40;
constexpr std::array kEdgeNumbers{0, -1, 1, 2, INT_MAX, INT_MAX - 1, INT_MIN, 1 << 30, 46341, 100000};

// Mostly small, now and then a value at the edge of what an int holds.
int Number(FuzzedDataProvider& bytes, int low, int high) {
    if (bytes.ConsumeIntegralInRange(0, 7) == 0) return bytes.PickValueInArray(kEdgeNumbers);
    return bytes.ConsumeIntegralInRange(low, high);
}

// Cell `cell` of the shipped board, laid out as the game lays it, or now and then a point beside it.
engine::Vector3 TilePosition(FuzzedDataProvider& bytes, int width, int height, int cell) {
    engine::Vector3 position = fuzz::CellPosition(width, height, cell % width, cell / width);
    switch (bytes.ConsumeIntegralInRange(0, 15)) {
        case 0: position.x += 0.5f; break;
        case 1: position.y += bytes.ConsumeFloatingPointInRange(-1e6f, 1e6f); break;
        case 2: position.z = 1; break;
        case 3: position.x += 1e-4f; break;
        default: break;
    }
    return position;
}

game::PlayerProgress HostileRecord(FuzzedDataProvider& bytes) {
    const auto& levels = *game::LevelsConfiguration::instance();
    game::PlayerProgress progress;
    progress.tutorialDone = bytes.ConsumeIntegralInRange(0, 7) != 0;
    progress.isLevelSaved = bytes.ConsumeIntegralInRange(0, 7) != 0;
    progress.score = Number(bytes, 0, 5000);
    progress.bestScore = Number(bytes, 0, 10000);
    if (bytes.ConsumeIntegralInRange(0, 15) == 0) return progress;  // marked saved, but no board
    progress.gameData = std::make_shared<game::GameData>(Number(bytes, -2, 8));
    // A whole board in cell order, or tiles scattered over it.
    const int cells = levels.Width * levels.Height;
    const bool whole = bytes.ConsumeBool();
    const int count = whole ? cells : bytes.ConsumeIntegralInRange(0, kMaxTiles);
    for (int i = 0; i < count && bytes.remaining_bytes() > 0; ++i) {
        const int cell = whole ? i : bytes.ConsumeIntegralInRange(0, cells - 1);
        progress.gameData->Tiles.emplace_back(TilePosition(bytes, levels.Width, levels.Height, cell),
                                              Number(bytes, 1, 12));
    }
    return progress;
}

class Game {
public:
    explicit Game(FuzzedDataProvider& input) : bytes(input) { Launch(); }

    void Act() {
        switch (bytes.ConsumeIntegralInRange(0, 9)) {
            case 0:
            case 1:
            case 2:
            case 3: TapSomewhere(); break;
            case 4: session->Frames(bytes.ConsumeIntegralInRange(1, 20)); break;
            case 5: session->Wait(bytes.ConsumeFloatingPointInRange(0.0, 2.0)); break;
            case 6: session->Settle(); break;
            case 7:
                session->Pause();
                session->Resume();
                break;
            case 8: Restart(bytes.ConsumeBool()); break;
            case 9: soak::PressTryAgain(*session); break;
        }
        Check();
    }

    // A pause (which saves), then the app again on the same folder.
    void PauseAndReload() {
        session->Pause();
        session.reset();
        Launch();
        session->Settle();
        Check();
        session->Quit();
    }

private:
    // A level load passes through PreGameplay for one frame; a tap may come in that frame.
    void Launch() {
        session = std::make_unique<GameSession>();
        if (game::GameManager::instance()->GameState() == game::GameState::PreGameplay && bytes.ConsumeBool())
            session->Frames(1);
        Check();
    }

    void Restart(bool quitFirst) {
        if (quitFirst) session->Quit();
        session.reset();
        Launch();
    }

    void TapSomewhere() {
        const chainup::Board board = session->CurrentBoard();
        if (board.empty() || board.front().empty()) return;
        const int column = bytes.ConsumeIntegralInRange(0, static_cast<int>(board.front().size()) - 1);
        const int row = bytes.ConsumeIntegralInRange(0, static_cast<int>(board.size()) - 1);
        session->Tap(column, row);
    }

    void Check() {
        const auto broken = soak::PlayableOrLost(*session);
        if (!broken.empty()) fuzz::Fail(broken.front());
    }

    FuzzedDataProvider& bytes;
    std::unique_ptr<GameSession> session;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    engine::PersistentData::SetPath(fuzz::ScratchFolder().string());
    engine::Resources::SetRoot(CHAINUP_RESOURCES_DIR);
    engine::Screen::SetSize(1080, 1920);
    game::Configuration::LoadAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    fuzz::Empty(fuzz::ScratchFolder());
    engine::Random::Seed(bytes.ConsumeIntegral<std::uint32_t>());
    const game::PlayerProgress record = HostileRecord(bytes);
    game::PlayerProgressHelper::SavePlayerProgress(&record);
    try {
        Game game(bytes);
        for (int action = 0; action < kMaxActions && bytes.remaining_bytes() > 0; ++action) game.Act();
        game.PauseAndReload();
    } catch (const std::exception& error) {
        fuzz::Fail(std::string("exception: ") + error.what());
    }
    return 0;
}
