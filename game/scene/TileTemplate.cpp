#include "game/scene/TileTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/tiles/Tile.h"

namespace game::scene {

namespace {

constexpr float kBodySize = 0.9f;
constexpr float kBodyCornerRadius = 0.18f;
constexpr float kNumberFontSize = 0.45f;

// The body draws as one unit, so a tile in front hides the number behind it; inside it the
// selection burst lies over the body and under the number, which stays readable as it plays.
constexpr int kBodyOrder = 0;
constexpr int kBurstOrder = 1;
constexpr int kNumberOrder = 2;

// A hint of motion: a few hundredths of a second behind the tile, narrower than it and faint, so
// it fades out within a cell or two even at the end of a drop and never hides what it crosses.
struct TrailLook {
    const char* name;
    float time;
    float width;
    float alpha;  // at the tile, fading to nothing at the tail
};
constexpr TrailLook kLongTrailLook{"LongTrail", 0.035f, 0.3f, 0.18f};
constexpr TrailLook kShortTrailLook{"ShortTrail", 0.03f, 0.25f, 0.15f};

// A rise and fall back over the clip: 0 at both ends, 1 in the middle.
float Bump(float time, float duration) { return std::sin(std::numbers::pi_v<float> * std::min(time / duration, 1.0f)); }

void Pose(engine::Transform& body, float scale, float angle = 0) {
    body.SetLocalScale({scale, scale, 1});
    body.SetLocalEulerAngles({0, 0, angle});
}

engine::AnimationClip IdleClip(engine::Transform& body) {
    return {0, false, [&body](engine::GameObject&, float) { Pose(body, 1); }};
}

// A quick pop; the selection effect bursts as it starts.
engine::AnimationClip SelectClip(engine::Transform& body, engine::ParticleSystem& vfx,
                                 engine::ParticleSystem& vfxChild) {
    constexpr float kDuration = 0.2f;
    return {kDuration, false, [&body, &vfx, &vfxChild](engine::GameObject&, float time) {
                if (time == 0) {
                    vfx.Play();
                    vfxChild.Play();
                }
                Pose(body, 1 + 0.15f * Bump(time, kDuration));
            }};
}

engine::AnimationClip MergeClip(engine::Transform& body) {
    constexpr float kDuration = 0.25f;
    return {kDuration, false,
            [&body](engine::GameObject&, float time) { Pose(body, 1 + 0.3f * Bump(time, kDuration)); }};
}

// Shrinks while it shakes, as the tile flies into the receiving cell.
engine::AnimationClip EliminatedClip(engine::Transform& body) {
    constexpr float kDuration = 0.3f;
    constexpr float kShakes = 3;
    constexpr float kShakeDegrees = 12;
    return {kDuration, false, [&body](engine::GameObject&, float time) {
                const float t = std::min(time / kDuration, 1.0f);
                const float shake = std::sin(2 * std::numbers::pi_v<float> * kShakes * t) * (1 - t);
                Pose(body, 1 - 0.4f * t, kShakeDegrees * shake);
            }};
}

engine::GameObject& BuildTrail(engine::GameObject& root, const TrailLook& look) {
    engine::GameObject& trail = root.CreateChild(look.name);
    auto& renderer = trail.AddComponent<engine::TrailRenderer>();
    renderer.time = look.time;
    renderer.width = look.width;
    renderer.sortingOrder = -1;
    renderer.colorGradient =
        engine::Gradient({{engine::Color{1, 1, 1}, 0}, {engine::Color{1, 1, 1}, 1}}, {{look.alpha, 0}, {0, 1}});
    auto& sparks = trail.AddComponent<engine::ParticleSystem>();
    sparks.playOnEnable = false;
    sparks.sortingOrder = -1;
    return trail;
}

void BuildTile(engine::GameObject& root) {
    auto& tile = root.AddComponent<Tile>();
    auto& animator = root.AddComponent<engine::Animator>();

    engine::GameObject& body = root.CreateChild("Body");
    // On the body, not the root: the trails stay out of the unit, under every tile.
    body.AddComponent<engine::SortingGroup>();
    auto& shape = body.AddComponent<engine::ShapeRenderer>();
    shape.shape = engine::ShapeRenderer::Shape::RoundedRect;
    shape.size = {kBodySize, kBodySize};
    shape.cornerRadius = kBodyCornerRadius;
    shape.sortingOrder = kBodyOrder;
    auto& label = body.AddComponent<engine::TextLabel>();
    label.fontSize = kNumberFontSize;
    label.color = engine::Color{1, 1, 1};
    label.sortingOrder = kNumberOrder;

    engine::GameObject& longTrail = BuildTrail(root, kLongTrailLook);
    longTrail.SetActive(false);
    engine::GameObject& shortTrail = BuildTrail(root, kShortTrailLook);

    engine::GameObject& vfxObject = body.CreateChild("VfxSelected");
    auto& vfx = vfxObject.AddComponent<engine::ParticleSystem>();
    vfx.playOnEnable = false;
    vfx.sortingOrder = kBurstOrder;
    auto& vfxChild = vfxObject.CreateChild("VfxSelectedGlow").AddComponent<engine::ParticleSystem>();
    vfxChild.playOnEnable = false;
    vfxChild.sortingOrder = kBurstOrder;
    vfxChild.startSize = 0.35f;
    vfxChild.startSpeed = 1.0f;

    tile.Render = &shape;
    tile.text = &label;
    tile.longTrail = &longTrail;
    tile.shortTrail = &shortTrail;
    tile.vfxSelected = &vfx;

    engine::Transform& pose = body.transform();
    animator.AddState(std::string(Tile::Idle), IdleClip(pose));
    animator.AddState(std::string(Tile::Select), SelectClip(pose, vfx, vfxChild));
    animator.AddState(std::string(Tile::Merge), MergeClip(pose));
    animator.AddState(std::string(Tile::Eliminated), EliminatedClip(pose));
    animator.defaultState = std::string(Tile::Idle);
}

}  // namespace

void RegisterTileTemplate(engine::Templates& templates) { templates.Register("Tile", BuildTile); }

}  // namespace game::scene
