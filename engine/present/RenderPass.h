#pragma once
// Draws a scene each frame, installed as its render hook: clears to the main camera's
// background colour; draws the world renderers (shapes, sprites, texts, trails, particles) of
// active objects through the main camera, by sortingOrder, then farthest from the camera first,
// then scene order, each sorting group as one renderer (engine/render/SortingGroup.h); then lays out
// and draws the screen-space canvases, lowest sort order first. Objects under a canvas are
// interface, never world. Texts stay upright whatever their objects' rotation. Rounded
// rectangles, circles and sprites that stand upright go into the draw list as commands of their
// own, for the backend to copy; turned or sheared ones as triangles. Every buffer is kept from
// frame to frame, so a steady frame allocates nothing.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ShapeTessellator.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Camera;
class Canvas;
class ClipArea;
class Component;
class GameObject;
class Image;
class ParticleSystem;
class Scene;
class ShapeRenderer;
class SpriteRenderer;
class TextLabel;
class TrailRenderer;
class UIText;
struct Affine2D;

class RenderPass {
public:
    RenderPass(Scene& scene, Renderer2D& renderer);
    ~RenderPass();
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    // Adds the pass as a render hook of the scene; the hook does nothing once the pass is gone.
    void Install();
    // Builds this frame's draw list without drawing it.
    void Build();
    // Builds, submits and presents the frame.
    void Render();

    const DrawList& drawList() const { return list_; }

private:
    enum class Kind { Shape, Sprite, Text, Trail, Particles };
    // Where a renderer, or the sorting group it belongs to, stands among the world's renderers.
    struct Place {
        int sortingOrder;
        float depth;
        std::uint32_t sequence;
    };
    struct Item {
        Place outer;     // the renderer's own, or its group's
        int innerOrder;  // the renderer's own sortingOrder inside its group; 0 outside any
        std::uint32_t sequence;
        Kind kind;
        const Component* component;
        const ClipArea* clip;  // the nearest clip area above it, if any
    };

    // `group` is the place of the sorting group the object lies in, and `clip` the clip area
    // above it, if any.
    void CollectWorld(const GameObject& object, const Camera& camera, const Place* group, const ClipArea* clip);
    // Switches the draw list's clip to the area's rectangle on screen, or off for none.
    void ClipTo(const ClipArea* clip, const Camera& camera);
    void DrawWorld(const Camera& camera);
    void DrawItem(const Item& item, const Camera& camera);
    void DrawShape(const ShapeRenderer& shape, const Camera& camera);
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
    void DrawTrail(const TrailRenderer& trail, const Camera& camera);
    void DrawParticles(const ParticleSystem& particles, const Camera& camera);
    void DrawCanvases();
    void DrawImage(const Image& image, float alpha);
    void DrawUIText(const UIText& text, float alpha);
    // The laid-out runs of `label` at `anchor` (pixels), lines `lineHeight` pixels high.
    void DrawText(const TextLabel& label, Vector2 anchor, float lineHeight, float wrapWidth, Color color);
    void DrawSpriteQuad(std::string_view name, const Affine2D& map, Rect local, Color color);
    // As a rounded-rectangle command where the map keeps it upright and round, else as triangles.
    void DrawRoundedRect(const Affine2D& map, Rect local, float radius, Color color);

    Scene& scene_;
    Renderer2D& renderer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    DrawList list_;
    ShapeTessellator tessellator_;
    TextLayout layout_;
    std::vector<Item> items_;
    const ClipArea* clip_ = nullptr;  // the draw list's clip while the world is drawn
    std::vector<Canvas*> canvases_;
    std::vector<StripPoint> strip_;
    std::set<std::string, std::less<>> unknownSprites_;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
