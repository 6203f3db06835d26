#pragma once
// The window's size and place as the player left it, kept beside the save (never in it) in a
// small file of its own, written atomically:
//   {"x": 120, "y": 80, "width": 540, "height": 960}
// x and y are the top-left of the window's frame (its title bar and borders), the size is the
// game area's. (Files written before held the game area's place: read alike, such a window opens
// once a title bar higher, then stays.)
// The file is outside input: reading it never throws. A missing file is a first launch; a bad one
// (not JSON, a missing or non-integer field, a size or place out of bounds, too large a file) is
// logged with the reason and left unused, so the window opens at its fitted size.
#include <optional>
#include <string>
#include <string_view>

#include "engine/backends/WindowFit.h"

namespace engine {

class WindowPlacement {
public:
    WindowPlacement() = delete;

    static constexpr std::string_view kFileName = "window.json";
    static constexpr int kMinSide = 90;
    static constexpr int kMaxSide = 16384;
    static constexpr int kMaxOffset = 65536;  // |x| and |y|: far beyond any desktop
    static constexpr std::size_t kMaxFileBytes = 4096;

    struct Parsed {
        std::optional<WindowRect> rect;
        std::string problem;  // why there is none
    };
    static Parsed Parse(std::string_view text);
    static std::string Serialize(WindowRect rect);

    static std::optional<WindowRect> Load(const std::string& path);
    // Logs a failure and goes on: a placement lost is no reason to stop the game.
    static void Save(const std::string& path, WindowRect rect);
};

}  // namespace engine
