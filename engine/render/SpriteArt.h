#pragma once
// The game's sprites, painted by our own vector code at start-up: "Star_0" (a golden
// five-pointed star), "Hand" (a white pointing hand with a soft outline), "TutorialBackground"
// (a soft rounded white panel, tinted by its renderer), "Background" (a subtle vertical
// gradient from white to light grey, tinted by its renderer) and "Circle" (a soft dot for
// particles).
#include "engine/render/RgbaImage.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class SpriteArt {
public:
    SpriteArt() = delete;

    static RgbaImage Star();
    static RgbaImage Hand();
    static RgbaImage TutorialBackground();
    static RgbaImage Background();
    static RgbaImage Circle();

    static SpriteAtlas BuildAtlas();
};

}  // namespace engine
