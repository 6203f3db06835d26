#pragma once
// The data folder kept in the browser's IndexedDB: an in-memory folder loaded from it once before
// the game starts and copied back to it after each save. A copy back is one IndexedDB
// transaction, which the browser applies whole or not at all, and the files it copies are the
// desktop's atomic writes (never half a file): a reload during a copy finds the last complete
// save, in the same format.
#include <functional>
#include <string>

namespace engine {

class WebStorage {
public:
    // Mounts and loads `folder`; `ready` runs once it holds what was stored. A browser that
    // refuses storage (private browsing) leaves it empty, with a warning: the game then runs but
    // keeps no progress.
    static void Mount(const std::string& folder, std::function<void()> ready);
    // Copies the folder back; a request while a copy runs is served by one more copy at its end.
    static void Persist();
    // The last copy back failed.
    static bool CopyFailing();
    // `copied` hears the result of every copy back, true when it reached the browser's storage.
    static void OnCopied(std::function<void(bool)> copied);
};

}  // namespace engine
