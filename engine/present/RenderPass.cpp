/*
 * Turns a scene into a draw list in two stages. For the world, it walks the tree into a flat list
 * of items, sorts them, and draws each through the camera, switching the clip area as it goes. For
 * the interface, it lays out the root canvases and then draws images and texts straight from their
 * transforms. Both stages end in the same helpers for sprites, rounded rectangles and text, which
 * choose between plain commands and triangles. Render then submits the list and presents it.
 */
#include "engine/present/RenderPass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Presentation.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

constexpr Color kNoCameraColor{0, 0, 0, 1};
constexpr float kMinLineHeight = 1;  // pixels; smaller text is not drawn

// How far in front of the camera the object stands; NaN counts as the camera's plane, so the
// sort's order stays strict.
float DepthOf(const Transform& transform, const Camera& camera) {
    const float depth = camera.WorldToScreenPoint(transform.position()).z;
    return std::isnan(depth) ? 0 : depth;
}

// A dead or disabled group counts as none, so its objects sort on their own.
const SortingGroup* ActiveSortingGroup(const GameObject& object) {
    const auto* group = object.GetComponent<SortingGroup>();
    return group && group->IsAlive() && group->enabled() ? group : nullptr;
}

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Rect Centred(Vector2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

// The map scaled along its axes, so a unit shape in it covers `size`.
Affine2D Scaled(const Affine2D& map, Vector2 size) { return {map.origin, map.axisX * size.x, map.axisY * size.y}; }

constexpr float kMaxSkewPixels = 0.25f;

// How far, in pixels, the map turns or shears `local` away from upright.
float Skew(const Affine2D& map, Rect local) {
    // A rect 100 wide with axisX.y = 0.002 drifts 0.2 pixels from end to end, under the limit of
    // 0.25.
    return std::abs(map.axisX.y) * std::abs(local.width) + std::abs(map.axisY.x) * std::abs(local.height);
}

struct PixelRoundedRect {
    Rect rect;
    float radius;
};

// Where `local` lands in pixels, if the map moves and scales it without turning or shearing it
// by more than a fraction of a pixel, and scales its corners alike enough to stay round.
std::optional<PixelRoundedRect> Upright(const Affine2D& map, Rect local, float radius) {
    constexpr float kMaxCornerStretchPixels = 0.5f;
    const float scaleX = std::abs(map.axisX.x), scaleY = std::abs(map.axisY.y);
    const float skew = Skew(map, local);
    // Capped at half the shorter side, where the corners meet.
    const float r = std::max(0.0f, std::min(radius, std::min(local.width, local.height) / 2));  // NaN: 0
    // Written as negated comparisons so that NaN fails them and falls back to triangles. Scales 2
    // and 2.04 with radius 10 differ by 0.4 pixels at the corner and pass.
    if (!(skew < kMaxSkewPixels) || !(std::abs(scaleX - scaleY) * r < kMaxCornerStretchPixels)) return std::nullopt;
    // Two opposite corners are enough for an upright map; min and abs put them in order when it
    // mirrors.
    const Vector2 a = map.Apply({local.xMin(), local.yMin()}), b = map.Apply({local.xMax(), local.yMax()});
    const Rect pixels{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const float pixelRadius = r * std::min(scaleX, scaleY);
    if (!(pixelRadius <= DrawList::kMaxCornerRadius)) return std::nullopt;
    return PixelRoundedRect{pixels, pixelRadius};
}

}  // namespace

// Counts the pass with Presentation; the destructor takes it off again.
RenderPass::RenderPass(Scene& scene, Renderer2D& renderer)
    : scene_(scene), renderer_(renderer), tessellator_(SpriteAtlas::Default().whiteUV()) {
    Presentation::AddPass();
}

// The scene may still hold the hook, so the flag is cleared to make it do nothing.
RenderPass::~RenderPass() {
    *alive_ = false;
    Presentation::RemovePass();
}

// The hook holds only a weak pointer to the flag and checks it before touching the pass. Each call
// adds another hook, so installing twice renders twice.
void RenderPass::Install() {
    scene_.AddRenderHook([this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto flag = alive.lock(); flag && *flag) Render();
    });
}

void RenderPass::Render() {
    Build();
    renderer_.Submit(list_);
    renderer_.Present();
}

// The world goes in first, so the canvases cover it. Without a camera the world is left out but
// the canvases are still drawn.
void RenderPass::Build() {
    list_.Clear();
    const Camera* camera = Camera::FirstIn(scene_);
    list_.SetClearColor(camera ? camera->backgroundColor : kNoCameraColor);
    if (camera) DrawWorld(*camera);
    DrawCanvases();
}

// Visits an object before its children, so the size of items_ serves as the scene order. An
// inactive object or one with a canvas drops its whole subtree.
void RenderPass::CollectWorld(const GameObject& object, const Camera& camera, const Place* group,
                              const ClipArea* clip) {
    if (!object.IsAlive() || !object.activeSelf() || object.GetComponent<Canvas>()) return;
    // The object's own clip area replaces the inherited one; the two are not intersected.
    if (const auto* own = object.GetComponent<ClipArea>(); own && own->IsAlive() && own->enabled()) clip = own;
    Place ownGroup{};
    // Only the outermost group counts: inside one, nested groups are not looked up, and their
    // renderers sort by their own order within it.
    if (const SortingGroup* sorting = group ? nullptr : ActiveSortingGroup(object)) {
        ownGroup = {sorting->sortingOrder, DepthOf(object.transform(), camera),
                    static_cast<std::uint32_t>(items_.size())};
        group = &ownGroup;
    }
    for (const auto& owned : object.components()) {
        const Component* c = owned.get();
        if (!c->IsAlive() || !c->enabled()) continue;
        auto add = [&](Kind kind, int order) {
            const auto sequence = static_cast<std::uint32_t>(items_.size());
            // Items copy the group's place, since ownGroup lives only as long as this call. In a
            // group of order 5, a renderer of order 99 still lies below an ungrouped one of order
            // 6.
            if (group) items_.push_back({*group, order, sequence, kind, c, clip});
            else items_.push_back({{order, DepthOf(c->transform(), camera), sequence}, 0, sequence, kind, c, clip});
        };
        // A UIText would match TextLabel as well, so the chain turns it away; it is drawn with the
        // canvases.
        if (auto* shape = dynamic_cast<const ShapeRenderer*>(c)) add(Kind::Shape, shape->sortingOrder);
        else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) add(Kind::Sprite, sprite->sortingOrder);
        else if (auto* text = dynamic_cast<const TextLabel*>(c); text && !dynamic_cast<const UIText*>(c))
            add(Kind::Text, text->sortingOrder);
        else if (auto* trail = dynamic_cast<const TrailRenderer*>(c)) add(Kind::Trail, trail->sortingOrder);
        else if (auto* particles = dynamic_cast<const ParticleSystem*>(c))
            add(Kind::Particles, particles->sortingOrder);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectWorld(object.GetChild(i), camera, group, clip);
}

void RenderPass::DrawWorld(const Camera& camera) {
    items_.clear();
    for (const auto& root : scene_.roots()) CollectWorld(*root, camera, nullptr, nullptr);
    // The item sequence is unique and settles every tie, so the result is fixed although std::sort
    // is not stable. Comparing the group's sequence before the inner order keeps two groups of
    // equal order and depth from mixing.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.outer.sortingOrder != b.outer.sortingOrder) return a.outer.sortingOrder < b.outer.sortingOrder;
        if (a.outer.depth != b.outer.depth) return a.outer.depth > b.outer.depth;
        if (a.outer.sequence != b.outer.sequence) return a.outer.sequence < b.outer.sequence;
        return a.innerOrder != b.innerOrder ? a.innerOrder < b.innerOrder : a.sequence < b.sequence;
    });
    // The length on screen of one world unit along x, measured at the world origin. Trails and
    // particles size themselves by it, so it is set before the items are drawn.
    pixelsPerUnit_ =
        Vector2::Distance(Vector2(camera.WorldToScreenPoint({1, 0, 0})), Vector2(camera.WorldToScreenPoint({0, 0, 0})));
    for (const Item& item : items_) {
        // Neighbours with the same clip area share one clip command.
        if (item.clip != clip_) ClipTo(item.clip, camera);
        DrawItem(item, camera);
    }
    // Otherwise the last item's clip would also cut the canvases.
    if (clip_) ClipTo(nullptr, camera);
}

void RenderPass::ClipTo(const ClipArea* clip, const Camera& camera) {
    clip_ = clip;
    if (!clip) {
        list_.Unclip();
        return;
    }
    // The area is read as world coordinates on the plane z = 0; its object's transform plays no
    // part.
    const Rect& area = clip->area;
    const Vector3 a = camera.WorldToScreenPoint({area.xMin(), area.yMin(), 0});
    const Vector3 b = camera.WorldToScreenPoint({area.xMax(), area.yMax(), 0});
    list_.ClipTo({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

// The static casts rely on the kind that CollectWorld stored after a successful dynamic_cast.
void RenderPass::DrawItem(const Item& item, const Camera& camera) {
    switch (item.kind) {
        case Kind::Shape: DrawShape(static_cast<const ShapeRenderer&>(*item.component), camera); break;
        case Kind::Sprite: DrawSprite(static_cast<const SpriteRenderer&>(*item.component), camera); break;
        case Kind::Trail: DrawTrail(static_cast<const TrailRenderer&>(*item.component), camera); break;
        case Kind::Particles: DrawParticles(static_cast<const ParticleSystem&>(*item.component), camera); break;
        case Kind::Text: {
            const auto& label = static_cast<const TextLabel&>(*item.component);
            const Affine2D map = Affine2D::ThroughCamera(label.transform(), camera);
            // Only the origin and the vertical scale of the map are used, which keeps the text
            // upright; a wrap width of 0 means no wrapping.
            DrawText(label, map.origin, label.fontSize * map.ScaleY(), 0, label.color);
            break;
        }
    }
}

void RenderPass::DrawShape(const ShapeRenderer& shape, const Camera& camera) {
    const Affine2D map = Affine2D::ThroughCamera(shape.transform(), camera);
    const Color color = shape.color();
    switch (shape.shape) {
        case ShapeRenderer::Shape::RoundedRect:
            DrawRoundedRect(map, Centred(shape.size), shape.cornerRadius, color);
            break;
        case ShapeRenderer::Shape::Circle: {
            // The circle is a unit square with radius 0.5, stretched to size. At 40 by 40 pixels
            // it becomes a rounded rectangle of radius 20; at 40 by 60 the corner stretch is 10
            // pixels, so it is drawn as triangles.
            const Affine2D unit = Scaled(map, shape.size);
            if (auto upright = Upright(unit, Centred({1, 1}), 0.5f))
                list_.AddRoundedRect(upright->rect, upright->radius, color);
            else tessellator_.Circle(list_, unit, {}, 0.5f, color);
            break;
        }
        case ShapeRenderer::Shape::Polygon:
            tessellator_.RegularPolygon(list_, Scaled(map, shape.size), {}, 0.5f, shape.polygonSides, color);
            break;
    }
}

void RenderPass::DrawSprite(const SpriteRenderer& sprite, const Camera& camera) {
    DrawSpriteQuad(sprite.sprite, Affine2D::ThroughCamera(sprite.transform(), camera), Centred(sprite.size),
                   sprite.color);
}

void RenderPass::DrawSpriteQuad(std::string_view name, const Affine2D& map, Rect local, Color color) {
    const Rect* uv = SpriteAtlas::Default().FindUV(name);
    if (!uv) {
        // Warns once per name for the life of the pass, not on every frame.
        if (!unknownSprites_.contains(name)) {
            unknownSprites_.emplace(name);
            Log::Warning("no sprite named \"" + std::string(name) + "\" in the atlas");
        }
        return;
    }
    // Upright and unmirrored, a sprite is a plain stretched copy.
    if (Skew(map, local) < kMaxSkewPixels && map.axisX.x > 0 && map.axisY.y > 0 && local.width > 0 &&
        local.height > 0) {
        const Vector2 corner = map.Apply({local.xMin(), local.yMin()});
        list_.AddSprite({corner.x, corner.y, local.width * map.axisX.x, local.height * map.axisY.y}, *uv, color);
    } else tessellator_.TexturedQuad(list_, map, local, *uv, color);
}

void RenderPass::DrawRoundedRect(const Affine2D& map, Rect local, float radius, Color color) {
    if (auto upright = Upright(map, local, radius)) list_.AddRoundedRect(upright->rect, upright->radius, color);
    else tessellator_.RoundedRect(list_, map, local, radius, color);
}

// Wide at the object, narrowing to nothing at the oldest point, coloured along the gradient.
void RenderPass::DrawTrail(const TrailRenderer& trail, const Camera& camera) {
    const auto& points = trail.points();
    // Also keeps the division by trail.time below from meeting zero.
    if (points.empty() || trail.time <= 0) return;
    const double now = scene_.clock().time;
    strip_.clear();
    auto add = [&](Vector3 world, double age) {
        const float t = std::clamp(static_cast<float>(age / trail.time), 0.0f, 1.0f);
        // Half the width, since the strip spreads to both sides: width 0.4 at half age with 100
        // pixels per unit gives 0.4 / 2 * 0.5 * 100 = 10 pixels.
        strip_.push_back({Vector2(camera.WorldToScreenPoint(world)), trail.width / 2 * (1 - t) * pixelsPerUnit_,
                          trail.colorGradient.Evaluate(t)});
    };
    // Starts at the object's present position, so the trail stays attached even when the newest
    // point lies behind it.
    add(trail.transform().position(), 0);
    for (auto it = points.rbegin(); it != points.rend(); ++it) add(it->position, now - it->born);
    tessellator_.Strip(list_, strip_);
}

// Draws each particle as an unrotated sprite whose alpha falls evenly with age: at age 0.5 of a
// lifetime of 2, three quarters are left.
void RenderPass::DrawParticles(const ParticleSystem& particles, const Camera& camera) {
    if (particles.lifetime <= 0) return;
    const Rect local = Centred({particles.startSize * pixelsPerUnit_, particles.startSize * pixelsPerUnit_});
    for (const auto& particle : particles.particles()) {
        const float fade = 1 - std::clamp(particle.age / particles.lifetime, 0.0f, 1.0f);
        // The axes are unit pixels because the local rect is already in pixels.
        const Affine2D at{Vector2(camera.WorldToScreenPoint(particle.position)), {1, 0}, {0, 1}};
        DrawSpriteQuad("Circle", at, local, Faded(particles.startColor, fade));
    }
}

void RenderPass::DrawCanvases() {
    Canvas::CollectSorted(scene_, canvases_);
    // All root canvases are laid out before the first one is drawn.
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas()) canvas->ApplyLayout();
    for (Canvas* canvas : canvases_)
        canvas->VisitInDrawOrder([this](GameObject& object, float alpha) {
            if (alpha <= 0) return;
            // An image and a text on the same object stack in component order.
            for (const auto& owned : object.components()) {
                const Component* c = owned.get();
                if (!c->IsAlive() || !c->enabled()) continue;
                if (auto* image = dynamic_cast<const Image*>(c)) DrawImage(*image, alpha);
                else if (auto* text = dynamic_cast<const UIText*>(c)) DrawUIText(*text, alpha);
            }
        });
}

void RenderPass::DrawImage(const Image& image, float alpha) {
    const auto* rect = image.GetComponent<RectTransform>();
    if (!rect) return;
    const Affine2D map = Affine2D::FromTransform(image.transform());
    // Alphas multiply: 0.8 in the image, 0.5 in the tint and 0.5 from the canvas give 0.2.
    const Color color = Faded(Times(image.color, image.buttonTint), alpha);
    if (image.sprite.empty()) DrawRoundedRect(map, rect->rect(), image.cornerRadius, color);
    else DrawSpriteQuad(image.sprite, map, rect->rect(), color);
}

void RenderPass::DrawUIText(const UIText& text, float alpha) {
    const auto* rect = text.GetComponent<RectTransform>();
    if (!rect) return;
    const Affine2D map = Affine2D::FromTransform(text.transform());
    const Rect local = rect->rect();
    // The anchor sits on the edge or middle the text is aligned to, halfway up the rect.
    const float x = text.alignment == TextAlignment::Left     ? local.xMin()
                    : text.alignment == TextAlignment::Center ? local.center().x
                                                              : local.xMax();
    // Wrapping is measured in pixels: a rect 200 wide at scale 1.5 wraps at 300.
    const float wrap = text.wordWrap ? local.width * map.ScaleX() : 0;
    DrawText(text, map.Apply({x, local.center().y}), text.fontSize * map.ScaleY(), wrap, Faded(text.color, alpha));
}

// World labels and interface texts meet here, with sizes already in pixels. Empty, tiny or fully
// transparent text returns before the cost of a layout.
void RenderPass::DrawText(const TextLabel& label, Vector2 anchor, float lineHeight, float wrapWidth, Color color) {
    if (label.text.empty() || lineHeight < kMinLineHeight || color.a <= 0) return;
    layout_.Build(label.Runs(), {color, lineHeight, wrapWidth, label.alignment}, renderer_);
    for (const TextPiece& piece : layout_.pieces()) {
        const Vector2 corner = anchor + piece.position;
        // A piece that names a sprite is an inline picture, as tall as the line and tinted with
        // the piece's colour.
        if (piece.sprite.empty()) list_.AddText(piece.text, corner, lineHeight, piece.color);
        else DrawSpriteQuad(piece.sprite, {corner, {1, 0}, {0, 1}}, {0, 0, piece.width, lineHeight}, piece.color);
    }
}

}  // namespace engine
