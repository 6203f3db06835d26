/*
 * Turns strings into textures and widths through one hidden 2D canvas shared by both paths.
 * Measure and Get round the line height to whole pixels, look the text up under that size and call
 * the canvas only on a miss, then scale the result back to the height asked for. SetTextFont must
 * run before either canvas call, since both use the font it left behind. EndFrame closes each
 * frame and trims the textures by the frame number that Get stamped on them.
 */
#include "engine/backends/web/WebTextCache.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// The canvas font whose ascent plus descent is `pixels`; the ratio of the face is measured once.
EM_JS(void, SetTextFont, (int pixels), {
    if (!Module.chainupText) {
        const canvas = document.createElement("canvas");
        const context = canvas.getContext("2d");
        context.font = "100px ChainUp, sans-serif";
        const probe = context.measureText("Hg");
        // The fallbacks serve browsers whose text metrics lack the font box. With them the height
        // is 93 + 24 = 117, so the ratio is 1.17 and a 234 pixel line gets a 200 pixel font.
        const height = (probe.fontBoundingBoxAscent || 93) + (probe.fontBoundingBoxDescent || 24);
        Module.chainupText = {canvas, context, heightPerPixel : height / 100};
    }
    const text = Module.chainupText;
    text.fontPixels = pixels / text.heightPerPixel;
    text.context.font = text.fontPixels + "px ChainUp, sans-serif";
});

// In the font last set.
EM_JS(double, MeasureWithCanvas, (const char* text, int length),
      { return Module.chainupText.context.measureText(UTF8ToString(text, length)).width; });

// Draws the run, in the font last set, centred on a `pixels` high line box and uploads it into the bound texture.
EM_JS(int, RasteriseIntoBoundTexture, (const char* text, int length, int pixels), {
    const string = UTF8ToString(text, length);
    const t = Module.chainupText;
    const metrics = t.context.measureText(string);
    const width = Math.max(1, Math.ceil(metrics.width) + 2);
    t.canvas.width = width;
    t.canvas.height = pixels;
    t.context.font = t.fontPixels + "px ChainUp, sans-serif";  // resizing resets the context
    t.context.fillStyle = "#fff";
    t.context.textBaseline = "alphabetic";
    const ascent = metrics.fontBoundingBoxAscent || t.fontPixels * 0.8;
    const descent = metrics.fontBoundingBoxDescent || t.fontPixels * 0.2;
    t.context.fillText(string, 1, (pixels - ascent - descent) / 2 + ascent);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, t.canvas);
    return width;
});

}  // namespace

WebTextCache::~WebTextCache() {
    // The GL context that made the textures must still be current here.
    for (auto& [key, run] : runs_) glDeleteTextures(1, &run.texture);
}

// Nearby heights share one raster: 23.6 and 24.3 both give 24. Heights outside the range are
// clamped, so 3000 gives 2048 and the caller's scale makes up the rest.
int WebTextCache::PixelSizeFor(float lineHeight) {
    constexpr float kLargestPixels = 2048;  // a canvas this tall is still cheap
    return static_cast<int>(std::lround(std::clamp(lineHeight, 1.0f, kLargestPixels)));
}

const std::string& WebTextCache::KeyOf(std::string_view text, int pixels) {
    key_.assign(text);
    // The separator keeps text and size apart: without it "a1" at 2 and "a" at 12 would both be
    // "a12".
    key_ += '\x1f';
    key_ += std::to_string(pixels);
    // The buffer is shared, so the next KeyOf call overwrites what this reference shows.
    return key_;
}

float WebTextCache::Measure(std::string_view text, float lineHeight) {
    // Written as a negation so that a NaN height is refused too.
    if (text.empty() || !(lineHeight > 0)) return 0;
    const int pixels = PixelSizeFor(lineHeight);
    const std::string& key = KeyOf(text, pixels);
    auto known = widths_.find(key);
    if (known == widths_.end()) {
        // Dropping every width at once is harmless: no caller holds a reference into this map, and
        // a lost width is measured again.
        if (widths_.size() >= kWidthCapacity) widths_.clear();
        SetTextFont(pixels);
        const double width = MeasureWithCanvas(text.data(), static_cast<int>(text.size()));
        known = widths_.emplace(key, static_cast<float>(width)).first;
    }
    // A width of 120 measured at 24 pixels becomes 121.5 for a line height of 24.3.
    return known->second * lineHeight / static_cast<float>(pixels);
}

const WebTextCache::Run* WebTextCache::Get(std::string_view text, float lineHeight) {
    if (text.empty() || !(lineHeight > 0)) return nullptr;
    const int pixels = PixelSizeFor(lineHeight);
    if (auto it = runs_.find(KeyOf(text, pixels)); it != runs_.end()) {
        it->second.lastFrame = frame_;
        // Heights that round alike share this Run, so its scale is that of the latest Get; read it
        // before asking for the same text at another height.
        it->second.scale = lineHeight / static_cast<float>(pixels);
        return &it->second;
    }
    Run run;
    glGenTextures(1, &run.texture);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // The default minifying filter expects mipmaps, and none are uploaded; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SetTextFont(pixels);
    // The width is the text's, rounded up, plus a blank pixel on each side: 40.3 gives 43.
    run.width = RasteriseIntoBoundTexture(text.data(), static_cast<int>(text.size()), pixels);
    run.height = pixels;
    run.scale = lineHeight / static_cast<float>(pixels);
    run.lastFrame = frame_;
    // key_ still holds the key built for the lookup above. The map keeps its elements in place as
    // it grows, so the pointer lasts until EndFrame releases the run.
    return &runs_.emplace(key_, run).first->second;
}

void WebTextCache::EndFrame() {
    if (runs_.size() > kRunCapacity) {
        std::erase_if(runs_, [this](auto& entry) {
            // Runs used this frame stay even over capacity: of 300 runs with 280 used, 20 go and
            // 280 remain.
            if (entry.second.lastFrame == frame_) return false;
            glDeleteTextures(1, &entry.second.texture);
            return true;
        });
    }
    ++frame_;
}

}  // namespace engine
