/*
 * Finds a camera by a depth-first walk of the scene and converts between world units and pixels.
 * Both conversions pass through a range of -1 to 1 across the visible area, centred on the
 * camera's position, and undo each other. orthographicSize fixes the visible half height, and the
 * half width follows from the screen's aspect ratio.
 */
#include "engine/render/Camera.h"

#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

Camera* FirstInTree(const GameObject& object) {
    // Returning here skips the children too, so an inactive object hides every camera beneath it.
    if (!object.IsAlive() || !object.activeSelf()) return nullptr;
    if (Camera* camera = object.GetComponent<Camera>()) return camera;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (Camera* camera = FirstInTree(object.GetChild(i))) return camera;
    return nullptr;
}

}  // namespace

Camera* Camera::main() { return Scene::Current() ? FirstIn(*Scene::Current()) : nullptr; }

Camera* Camera::FirstIn(const Scene& scene) {
    for (const auto& root : scene.roots())
        if (Camera* camera = FirstInTree(*root)) return camera;
    return nullptr;
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    // With orthographicSize 5 on an 800 by 400 screen, halfWidth is 10, so screen x 600 lands (1.5
    // - 1) * 10 = 5 units right of the camera.
    return {eye.x + (screen.x / static_cast<float>(Screen::width()) * 2 - 1) * halfWidth,
            eye.y + (screen.y / static_cast<float>(Screen::height()) * 2 - 1) * halfHeight, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    return {((world.x - eye.x) / halfWidth + 1) / 2 * static_cast<float>(Screen::width()),
            ((world.y - eye.y) / halfHeight + 1) / 2 * static_cast<float>(Screen::height()), world.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Depth 0 starts the ray in the camera's own plane; the projection is orthographic, so the
    // direction does not depend on the pixel.
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    return {origin, {0, 0, 1}};
}

}  // namespace engine
