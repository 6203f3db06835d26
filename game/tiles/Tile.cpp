/*
 * Turns the number a tile is given into what the player sees. InitMaterial picks the shared
 * palette material and stores the number, then RepaintEffects copies that material's colour to the
 * selection effect and the trails, so Awake must have filled the material map first. Shake runs a
 * tween that feeds its progress to PlaceBody, which works out position and brightness from that
 * progress and the stored rest place alone. The reduced motion setting is read at each use, not
 * cached.
 */
#include "game/tiles/Tile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/base/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/config/AssetsConfiguration.h"

namespace game {

void Tile::Awake() {
    tileMaterials = &AssetsConfiguration::instance()->ColorTheme->TileMaterials;
    // Only the pointers are copied, so a colour changed in a shared material is what the next
    // RepaintEffects reads.
    for (std::size_t i = 0; i < tileMaterials->size(); ++i) materials[static_cast<int>(i)] = (*tileMaterials)[i];
    animator = GetComponent<engine::Animator>();
}

void Tile::OnEnable() {
    if (!engine::Screen::reducedMotion()) return;
    HideLongTrail();
    HideShortTrail();
}

// With a palette of 5, rnd 7 takes entry 7 mod 5 = 2 and shows 8. Later numbers reuse colours,
// while a negative rnd throws before anything is changed.
void Tile::InitMaterial(int rnd) {
    if (rnd < 0) throw std::invalid_argument("Tile::InitMaterial: negative number index " + std::to_string(rnd));
    const std::shared_ptr<engine::Material>& material = materials.at(rnd % static_cast<int>(materials.size()));
    HideLongTrail();
    Render->sharedMaterial = material;
    RepaintEffects();
    text->text = std::to_string(rnd + 1);
    Number = rnd + 1;
}

// The colour comes from the body's material, so that must be set first; without one, nothing is
// repainted. The selection effect's child 0 must carry a particle system too.
void Tile::RepaintEffects() {
    if (!Render->sharedMaterial) return;
    const engine::Color color = Render->sharedMaterial->color;
    vfxSelected->startColor = color;
    vfxSelected->gameObject().GetChild(0).GetComponent<engine::ParticleSystem>()->startColor = color;
    SetTrailColor(*shortTrail, color);
    SetTrailColor(*longTrail, color);
}

void Tile::PlaySelect() { Play(Select); }
void Tile::PlayIdle() { Play(Idle); }
void Tile::PlayMerge() { Play(Merge); }
void Tile::PlayEliminated() { Play(Eliminated); }

void Tile::Play(std::string_view state) { animator->Play(std::string(state), 0); }

void Tile::Shake() {
    engine::Transform& body = Render->transform();
    // The rest place is read only when no shake is running. Read in mid-swing, it would take the
    // current offset as the new rest, and repeated taps would push the body away.
    if (Shaking()) shake->Kill();
    else bodyRest = body.localPosition();
    shake = engine::Tween::Float(Render->gameObject(), 0, 1, kShakeDuration, [this](float t) { PlaceBody(t); })
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { PlaceBody(1); });
}

// Four swings, slow enough to be seen frame by frame: the first two at full width, the last two
// dying away to nothing; the flash is over by the end of the second. With reduced motion the body
// stays put and the flash alone tells of the refusal.
void Tile::PlaceBody(float shakeProgress) {
    constexpr float kSwings = 4;
    constexpr float kFlashEnd = 0.5f;  // of the shake
    const float t = std::clamp(shakeProgress, 0.0f, 1.0f);
    // The width stays full up to t = 0.5, then falls evenly: 0.5 at t = 0.75 and 0 at t = 1.
    const float envelope = std::min(1.0f, 2 * (1 - t));
    const float offset = t >= 1 || engine::Screen::reducedMotion()
                             ? 0
                             : kShakeAmplitude * envelope * std::sin(2 * std::numbers::pi_v<float> * kSwings * t);
    engine::Vector3 place = bodyRest;
    place.x += offset;
    Render->transform().SetLocalPosition(place);
    // Brightness climbs from 0.55 at t = 0 through 0.775 at t = 0.25 to 1 at t = 0.5, then stays
    // there.
    const float light = kFlashDim + (1 - kFlashDim) * std::min(1.0f, t / kFlashEnd);
    Render->tint = {light, light, light, 1};
}

// The trails only decorate a move: with reduced motion they stay off.
void Tile::ShowLongTrail() { longTrail->SetActive(!engine::Screen::reducedMotion()); }
void Tile::HideLongTrail() { longTrail->SetActive(false); }
void Tile::ShowShortTrail() { shortTrail->SetActive(!engine::Screen::reducedMotion()); }
void Tile::HideShortTrail() { shortTrail->SetActive(false); }

void Tile::SetTrailColor(engine::GameObject& trail, engine::Color color) {
    // Only the first key of each gradient is set, and a trail without a particle system is
    // accepted.
    for (engine::TrailRenderer* renderer : trail.GetComponentsInChildren<engine::TrailRenderer>(true))
        renderer->colorGradient.SetFirstColorKey({color, 1.0f});
    if (auto* effect = trail.GetComponentInChildren<engine::ParticleSystem>(true)) effect->startColor = color;
}

}  // namespace game
