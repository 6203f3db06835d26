// The browser's entry. The page has loaded the font and the packed resources before this runs;
// the saved game is then loaded from the browser's storage, and the game scene starts on the
// canvas. A bad settings file stops the game with a message on the page, where the desktop stops
// with exit code 3. Each save is copied back to the browser's storage as soon as it is written.
// The page reads the game back through chainup_dump (the script runner's `dump`, as JSON text).
#include <emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "app/GameDump.h"
#include "engine/backends/web/WebAnalytics.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/backends/web/WebStorage.h"
#include "engine/base/Object.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsError.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/config/Configuration.h"
#include "game/scene/GameScene.h"
#include "game/scene/TemplateNames.h"

namespace {

constexpr const char* kResourcesFolder = "/resources";  // where the page packs them
constexpr const char* kDataFolder = "/data";

class SaveMirror : public engine::Object {
public:
    SaveMirror() { game::EventBus::Subscribe(game::Message::OnProgressSaved, this, &SaveMirror::Copy); }
    ~SaveMirror() override { game::EventBus::Unsubscribe(game::Message::OnProgressSaved, this, &SaveMirror::Copy); }
    SaveMirror(const SaveMirror&) = delete;
    SaveMirror& operator=(const SaveMirror&) = delete;

private:
    void Copy(bool written) {
        if (written) engine::WebStorage::Persist();
    }
};

// Lives as long as the page: the browser calls back into it frame after frame.
struct WebGame {
    engine::Scene scene;
    std::unique_ptr<engine::WebPlatform> platform;
    std::unique_ptr<SaveMirror> mirror;
};

WebGame* running = nullptr;

EM_JS(void, ShowFailure, (const char* message), {
    const text = UTF8ToString(message);
    console.error("chainup: " + text);
    if (Module.chainupFailed) Module.chainupFailed(text);
});

EM_JS(void, AnnounceStarted, (), {
    if (Module.chainupStarted) Module.chainupStarted();
});

void StartGame() {
    try {
        game::Configuration::LoadAll();
        game::scene::CheckTemplateNames();
        auto webGame = std::make_unique<WebGame>();
        webGame->platform = std::make_unique<engine::WebPlatform>(webGame->scene);
        webGame->mirror = std::make_unique<SaveMirror>();
        game::scene::BuildGameScene(webGame->scene);
        webGame->platform->Start();
        running = webGame.release();
        AnnounceStarted();
    } catch (const engine::SettingsError& error) {
        ShowFailure((std::string("a settings file is broken: ") + error.what()).c_str());
    } catch (const std::exception& error) {
        ShowFailure(error.what());
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* chainup_dump() {
    static std::string text;
    text = running ? chainup::DumpGame(running->scene).dump() : "null";
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE double chainup_frames_presented() {
    return running ? static_cast<double>(running->platform->framesPresented()) : 0;
}

int main() {
    engine::Resources::SetRoot(kResourcesFolder);
    engine::PersistentData::SetPath(kDataFolder);
    engine::Analytics::SetCurrent(std::make_shared<engine::WebAnalytics>());
    engine::WebStorage::Mount(kDataFolder, StartGame);
    return 0;  // the runtime stays: the browser's animation frames run the game from here
}
