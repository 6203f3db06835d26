#pragma once
// A scene with one full-screen canvas on a screen of the given size, and a helper that adds an
// interface rectangle under a parent.
#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing_ui {

struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
};

class UiScene {
public:
    explicit UiScene(int width = 1080, int height = 1920, int sortOrder = 0) {
        Screen::SetSize(width, height);
        canvas = &AddCanvas(sortOrder);
    }
    ~UiScene() { Screen::SetSize(1080, 1920); }

    Canvas& AddCanvas(int sortOrder) {
        GameObject& object = scene.CreateGameObject("Canvas");
        Canvas& added = object.AddComponent<Canvas>();
        added.sortOrder = sortOrder;
        return added;
    }

    RectTransform& Add(const RectLayout& layout, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateGameObject("Rect", parent ? parent : &canvas->gameObject());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = layout.anchorMin;
        rect.anchorMax = layout.anchorMax;
        rect.pivot = layout.pivot;
        rect.anchoredPosition = layout.anchoredPosition;
        rect.sizeDelta = layout.sizeDelta;
        return rect;
    }

    void Layout() { Canvas::ForceUpdateCanvases(scene); }

    Scene scene;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing_ui
