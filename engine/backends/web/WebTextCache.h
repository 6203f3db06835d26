#pragma once
// Text runs as WebGL textures that the browser's 2D canvas rasterises (white glyphs, tinted when
// drawn), one per string and pixel size, and their widths as the canvas measures them. The font
// is the page's "ChainUp" face (the shipped font, loaded before the game starts) at the size
// whose line height (ascent plus descent) is the run's, as on the desktop. Both caches are
// bounded: past their capacity, the runs not drawn in the current frame are released.
#include <GLES2/gl2.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class WebTextCache {
public:
    static constexpr std::size_t kRunCapacity = 256;
    static constexpr std::size_t kWidthCapacity = 4096;

    struct Run {
        GLuint texture = 0;
        int width = 0;    // texture pixels
        int height = 0;   // texture pixels: the line height rounded
        float scale = 1;  // drawn size over texture size
        long long lastFrame = 0;
    };

    WebTextCache() = default;
    ~WebTextCache();
    WebTextCache(const WebTextCache&) = delete;
    WebTextCache& operator=(const WebTextCache&) = delete;

    float Measure(std::string_view text, float lineHeight);
    // The run's texture, made on first use; nullptr for empty text.
    const Run* Get(std::string_view text, float lineHeight);
    // Ends a frame: over capacity, releases the runs the frame did not draw.
    void EndFrame();
    std::size_t size() const { return runs_.size(); }

private:
    static int PixelSizeFor(float lineHeight);
    const std::string& KeyOf(std::string_view text, int pixels);

    std::unordered_map<std::string, Run> runs_;
    std::unordered_map<std::string, float> widths_;  // at the key's pixel size
    std::string key_;
    long long frame_ = 1;
};

}  // namespace engine
