/*
 * Keeps a folder of the in-memory file system in step with IndexedDB: Mount loads it and Persist
 * copies it back. Both finish later, in the browser's own time, and the exported C functions then
 * report to the callbacks stored here.
 */
#include "engine/backends/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

namespace engine {

namespace {

std::function<void()>& Ready() {
    static std::function<void()> ready;
    return ready;
}

std::function<void(bool)>& Copied() {
    static std::function<void(bool)> copied;
    return copied;
}

bool copyFailing = false;

// No arrow functions in EM_JS: this toolchain and clang-format both split "=>".
EM_JS(void, MountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(
        true, function(error) {
            if (error) console.warn("storage: the saved game cannot be read from IndexedDB: " + error);
            // Called after a failed load too, so the game still starts.
            Module["_chainup_web_storage_ready"]();
        });
});

EM_JS(void, CopyBack, (), {
    const state = Module.chainupStorage || (Module.chainupStorage = {busy : false, again : false});
    if (state.busy) {
        state.again = true;
        return;
    }
    const copy = function() {
        state.busy = true;
        FS.syncfs(
            false, function(error) {
                state.busy = false;
                if (error) console.warn("storage: the save did not reach IndexedDB: " + error);
                Module["_chainup_web_storage_copied"](error ? 0 : 1);
                if (state.again) {
                    state.again = false;
                    copy();
                }
            });
    };
    copy();
});

}  // namespace

void WebStorage::Mount(const std::string& folder, std::function<void()> ready) {
    Ready() = std::move(ready);
    MountAndLoad(folder.c_str());
}

void WebStorage::Persist() { CopyBack(); }

bool WebStorage::CopyFailing() { return copyFailing; }

void WebStorage::OnCopied(std::function<void(bool)> copied) { Copied() = std::move(copied); }

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void chainup_web_storage_ready() {
    // Empties the slot before calling, so the callback runs once per Mount and may itself call
    // Mount.
    if (auto ready = std::exchange(engine::Ready(), nullptr)) ready();
}

extern "C" EMSCRIPTEN_KEEPALIVE void chainup_web_storage_copied(int succeeded) {
    // Set first, so the callback already sees the new state in CopyFailing.
    engine::copyFailing = succeeded == 0;
    if (engine::Copied()) engine::Copied()(succeeded != 0);
}
