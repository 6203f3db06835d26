// The browser's entry. The page has loaded the font and the packed resources before this runs;
// the saved game is then loaded from the browser's storage, and the game scene starts on the
// canvas. A bad settings file stops the game with a message on the page, where the desktop stops
// with exit code 3. Each save is copied back to the browser's storage as soon as it is written
// (WebStore). The page lets one tab play at a time, and tells this one through chainup_give_away
// when another takes over; it pauses the game (chainup_pause) before it reloads under a new build.
// The page reads the game back through chainup_dump (the script runner's `dump`, as JSON text),
// chainup_settled, chainup_cell_point, the taps heard and the frame figures, for its tests and benchmarks. "?seed=N" in
// the address seeds the game's random draws, as the runner's --seed does; any other value is ignored with a warning.
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "app/GameDump.h"
#include "engine/backends/web/WebAnalytics.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/backends/web/WebScreenReader.h"
#include "engine/backends/web/WebStorage.h"
#include "engine/backends/web/WebStore.h"
#include "engine/base/Object.h"
#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsError.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/core/config/Configuration.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
#include "game/scene/GameScene.h"
#include "game/scene/TemplateNames.h"

namespace {

constexpr const char* kResourcesFolder = "/resources";  // where the page packs them
constexpr const char* kDataFolder = "/data";

// How many taps the tap rule let through to the game (Click), refused ones included: what
// the page's tests judge the rule by.
class ClickCounter : public engine::Object {
public:
    ClickCounter() { game::EventBus::Subscribe<&ClickCounter::Count>(this); }
    ~ClickCounter() override { game::EventBus::Unsubscribe<&ClickCounter::Count>(this); }
    ClickCounter(const ClickCounter&) = delete;
    ClickCounter& operator=(const ClickCounter&) = delete;

    long long clicks = 0;

private:
    void Count(const game::event::Click&) { ++clicks; }
};

EM_JS(void, SignalLevelStarted, (), {
    if (Module.chainupLevelStarted) Module.chainupLevelStarted();
});

// Tells the page when a level starts: the moment a new build may take over (the page reloads
// under it), with the level's start saved and nothing of a turn to lose.
class LevelStartSignal : public engine::Object {
public:
    LevelStartSignal() { game::EventBus::Subscribe<&LevelStartSignal::Heard>(this); }
    ~LevelStartSignal() override { game::EventBus::Unsubscribe<&LevelStartSignal::Heard>(this); }
    LevelStartSignal(const LevelStartSignal&) = delete;
    LevelStartSignal& operator=(const LevelStartSignal&) = delete;

private:
    void Heard(const game::event::GameStateChanged& change) {
        if (change.state == game::GameState::Gameplay || change.state == game::GameState::Tutorial)
            SignalLevelStarted();
    }
};

// Lives as long as the page: the browser calls back into it frame after frame.
struct WebGame {
    engine::Scene scene;
    std::unique_ptr<engine::WebPlatform> platform;
    ClickCounter clicks;
    LevelStartSignal levelStarts;
};

WebGame* running = nullptr;
engine::WebStore store;

// A copy back to the browser's storage ends after the save that started it was announced: a
// change of its outcome is announced as a save of its own, so that the "can't be saved" line
// comes and goes with the browser's storage as with a disk.
void AnnounceCopies() {
    engine::WebStorage::OnCopied([failing = false](bool copied) mutable {
        if (copied == !failing || !running) return;
        failing = !copied;
        game::EventBus::Publish(game::event::ProgressSaved{copied});
    });
}

EM_JS(void, ShowFailure, (const char* message), {
    const text = UTF8ToString(message);
    console.error("chainup: " + text);
    if (Module.chainupFailed) Module.chainupFailed(text);
});

EM_JS(void, AnnounceStarted, (), {
    if (Module.chainupStarted) Module.chainupStarted();
});

// The address's "seed" parameter into `buffer` (NUL-terminated, cut to `size`); its length in
// bytes, or -1 when the address has none.
EM_JS(int, SeedParameter, (char* buffer, int size), {
    const seed = new URLSearchParams(location.search).get("seed");
    if (seed == null) return -1;
    stringToUTF8(seed, buffer, size);
    return lengthBytesUTF8(seed);
});

void SeedFromAddress() {
    constexpr int kLongestSeed = 20;  // digits of 2^64 - 1
    char text[kLongestSeed + 1] = {};
    const int length = SeedParameter(text, sizeof text);
    if (length < 0) return;
    const std::string_view seed(text, static_cast<std::size_t>(std::min(length, kLongestSeed)));
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (length <= kLongestSeed && length > 0 && error == std::errc() && end == seed.data() + seed.size())
        engine::Random::Seed(value);
    else engine::Log::Warning("ignoring the address's seed: not a whole number from 0 to 2^64 - 1");
}

void LoadSettings(WebGame&) {
    game::Configuration::LoadAll();
    game::scene::CheckTemplateNames();
}

void PaintSprites(WebGame&) { engine::SpriteAtlas::Default(); }

void OpenCanvas(WebGame& webGame) { webGame.platform = std::make_unique<engine::WebPlatform>(webGame.scene); }

void BuildScene(WebGame& webGame) { game::scene::BuildGameScene(webGame.scene); }

// The start runs as one browser task per step, so that the page still paints and answers between
// them rather than freezing for the whole start.
using StartStep = void (*)(WebGame&);
constexpr StartStep kStartSteps[] = {LoadSettings, PaintSprites, OpenCanvas, BuildScene};

struct Starting {
    std::unique_ptr<WebGame> game = std::make_unique<WebGame>();
    std::size_t next = 0;
};

void RunStartStep(void* state) {
    std::unique_ptr<Starting> starting(static_cast<Starting*>(state));
    try {
        kStartSteps[starting->next++](*starting->game);
    } catch (const engine::SettingsError& error) {
        ShowFailure((std::string("a settings file is broken: ") + error.what()).c_str());
        return;
    } catch (const std::exception& error) {
        ShowFailure(error.what());
        return;
    }
    if (starting->next < std::size(kStartSteps)) {
        emscripten_async_call(RunStartStep, starting.release(), 0);
        return;
    }
    running = starting->game.release();
    running->platform->Start();
    AnnounceStarted();
}

void StartGame() { RunStartStep(std::make_unique<Starting>().release()); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* chainup_dump() {
    static std::string text;
    text = running ? chainup::DumpGame(running->scene).dump() : "null";
    return text.c_str();
}

// Nothing is pending and the board takes taps (or the game is lost): the runner's `settle`.
extern "C" EMSCRIPTEN_KEEPALIVE int chainup_settled() {
    // The level starts in the first frame: before it, nothing is pending yet.
    if (!running || running->platform->framesPresented() == 0) return 0;
    if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) return 1;
    return running->scene.Idle() && game::PlayerInput::instance()->inputEnabled();
}

// The cell's centre (column from the left, row from the bottom) in canvas pixels from the top
// left, as JSON text "[x, y]"; "null" for a cell outside the board.
extern "C" EMSCRIPTEN_KEEPALIVE const char* chainup_cell_point(int column, int row) {
    static std::string text;
    text = "null";
    const engine::Camera* camera = engine::Camera::main();
    if (!running || !camera) return text.c_str();
    const chainup::BoardGeometry geometry = chainup::CurrentBoardGeometry();
    if (column < 0 || row < 0 || column >= static_cast<int>(geometry.columns.size()) ||
        row >= static_cast<int>(geometry.rows.size()))
        return text.c_str();
    const engine::Vector3 centre{static_cast<float>(geometry.columns[column]) / 2,
                                 static_cast<float>(geometry.rows[row]) / 2, 0};
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    text = nlohmann::json::array({screen.x, static_cast<float>(engine::Screen::height()) - screen.y}).dump();
    return text.c_str();
}

// Another tab took the game over (the page holds the tab lock, see index.html).
extern "C" EMSCRIPTEN_KEEPALIVE void chainup_give_away() {
    if (running) running->platform->GiveAway();
}

extern "C" EMSCRIPTEN_KEEPALIVE double chainup_frames_presented() {
    return running ? static_cast<double>(running->platform->framesPresented()) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE double chainup_clicks_heard() {
    return running ? static_cast<double>(running->clicks.clicks) : 0;
}

// Pauses the game as a hidden page does, which saves it and copies the save to the browser's
// storage: the page calls it before it reloads under a new build.
extern "C" EMSCRIPTEN_KEEPALIVE void chainup_pause() {
    if (running) running->platform->SetHidden(true);
}

// How long the last frame took to run and draw, in milliseconds.
extern "C" EMSCRIPTEN_KEEPALIVE double chainup_last_frame_milliseconds() {
    return running ? running->platform->lastFrameCost() : 0;
}

int main() {
    engine::Resources::SetRoot(kResourcesFolder);
    engine::PersistentData::SetPath(kDataFolder);
    engine::PersistentData::UseStore(store);
    AnnounceCopies();
    engine::Analytics::SetCurrent(std::make_shared<engine::WebAnalytics>());
    engine::ScreenReader::SetCurrent(std::make_shared<engine::WebScreenReader>());
    SeedFromAddress();
    engine::WebStorage::Mount(kDataFolder, StartGame);
    return 0;  // the runtime stays: the browser's animation frames run the game from here
}
