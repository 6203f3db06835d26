/*
 * Stores a picture as one block of bytes, four per pixel in red, green, blue, alpha order, with no
 * padding between rows. At and Set convert between bytes and float colours, and Blend is built on
 * both. These three do not check coordinates, so x and y must lie inside the image.
 */
#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace engine {

RgbaImage::RgbaImage(int w, int h, Color background) : width(w), height(h) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("an image needs a positive size");
    const std::uint8_t pixel[] = {background.R8(), background.G8(), background.B8(), background.A8()};
    // Widened before multiplying, so that the product is not computed in int.
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy(std::begin(pixel), std::end(pixel), &pixels[i]);
}

void RgbaImage::Paste(const RgbaImage& image, int left, int top) {
    // Subtracting the sizes avoids the overflow that left + image.width could cause. A pasted
    // image wider than this one makes the bound negative, so it is refused for any left.
    if (left < 0 || top < 0 || left > width - image.width || top > height - image.height)
        throw std::out_of_range("the pasted image does not fit");
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[static_cast<std::size_t>(y) * rowBytes], rowBytes,
                    &pixels[(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(left)) *
                            4]);
}

Color RgbaImage::At(int x, int y) const {
    const std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    const auto channel = [p](int i) { return static_cast<float>(p[i]) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void RgbaImage::Set(int x, int y, Color color) {
    std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    p[0] = color.R8();
    p[1] = color.G8();
    p[2] = color.B8();
    p[3] = color.A8();
}

void RgbaImage::Blend(int x, int y, Color color, float coverage) {
    const float sa = color.a * std::clamp(coverage, 0.0f, 1.0f);
    // Besides saving work, this keeps outA above zero for the division below.
    if (sa <= 0) return;
    const Color d = At(x, y);
    const float outA = sa + d.a * (1 - sa);
    // Weights both colours by their alpha, then divides by the result's alpha because channels are
    // stored straight. White at half coverage over opaque black gives 0.5 / 1 = 0.5; over a fully
    // transparent pixel the source colour comes out unchanged.
    auto mix = [&](float s, float dst) { return (s * sa + dst * d.a * (1 - sa)) / outA; };
    Set(x, y, {mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), outA});
}

}  // namespace engine
