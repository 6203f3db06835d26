/*
 * Picks the camera's orthographic size by blending a classic and a tall size according to the
 * screen's aspect.
 */
#include "game/ui/fitting/CameraResolution.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/config/LevelsConfiguration.h"

namespace game {

namespace {
constexpr float kClassicAspect = 0.5625f;                     // 9 : 16
constexpr float kAspectSpan = 6.0f / 13.0f - kClassicAspect;  // to 6 : 13
}  // namespace

// Both the difference and kAspectSpan are negative for tall screens, so t grows as the screen
// narrows. For width 5 and aspect 0.5, t is about 0.62 and the size 5.62. For width 3, classic 5
// exceeds tall 4, so 5 is kept.
float CameraResolution::Fit(float classic, float tall, float aspect) {
    if (classic > tall) return classic;
    const float t = std::clamp((aspect - kClassicAspect) / kAspectSpan, 0.0f, 1.0f);
    return classic + (tall - classic) * t;
}

void CameraResolution::Awake() {
    width = LevelsConfiguration::instance()->Width;
    orthoSize16_9 = ClassicSize(width);
    orthoSize20_9 = TallSize(width);
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (Camera)
        if (auto* camera = Camera->gameObject().GetComponent<engine::Camera>())
            camera->orthographicSize = Fit(orthoSize16_9, orthoSize20_9, aspect);
}

}  // namespace game
