/*
 * Prepares the platform, screen size and first canvas in that order, then lets a test add
 * rectangles and run the layout by hand. Nothing is laid out by Add, so Layout has to be called
 * before positions are read.
 */
#pragma once
// A scene with one full-screen canvas on a fresh platform whose screen has the given size, and a
// helper that adds an interface rectangle under a parent.
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// Tests fill this by position as well as by name, so the order of the members matters. The
// defaults give a centred square of 100 units.
struct RectLayout {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{};
    engine::Vector2 sizeDelta{100, 100};
};

class UiScene {
public:
    explicit UiScene(int width = 1080, int height = 1920, int sortOrder = 0) {
        ResetPlatform(dataFolder.Path());
        engine::Screen::SetSize(width, height);
        canvas = &AddCanvas(sortOrder);
    }
    // The screen size is static and outlives the scene, so the usual size is put back for later
    // tests.
    ~UiScene() { engine::Screen::SetSize(1080, 1920); }

    engine::Canvas& AddCanvas(int sortOrder) {
        engine::GameObject& object = scene.CreateGameObject("Canvas");
        engine::Canvas& added = object.AddComponent<engine::Canvas>();
        added.sortOrder = sortOrder;
        return added;
    }

    // Without a parent the rectangle goes under the first canvas, not one added later.
    engine::RectTransform& Add(const RectLayout& layout, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = scene.CreateGameObject("Rect", parent ? parent : &canvas->gameObject());
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = layout.anchorMin;
        rect.anchorMax = layout.anchorMax;
        rect.pivot = layout.pivot;
        rect.anchoredPosition = layout.anchoredPosition;
        rect.sizeDelta = layout.sizeDelta;
        return rect;
    }

    void Layout() { engine::Canvas::ForceUpdateCanvases(scene); }

    // Declared before the scene and so destroyed after it.
    TempFolder dataFolder;
    engine::Scene scene;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
