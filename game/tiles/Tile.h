#pragma once
// The numbered piece in a cell of the board. It shows its Number as text and in the palette colour
// of that number (body, selection effect and both trails), plays one of four animation states and
// switches its fall trail and rest trail. It knows nothing of cells: spawning, merging and the
// tutorial drive it with the numbers the rules give. A tap the rules refuse shakes its body, so
// the player sees the refusal.
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class ParticleSystem;
class ShapeRenderer;
class TextLabel;
}  // namespace engine

namespace game {

class Tile : public engine::Component {
public:
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Select = "Select";
    static constexpr std::string_view Merge = "Merge";
    static constexpr std::string_view Eliminated = "Eliminated";

    // Template settings, set by the tile template's builder.
    engine::GameObject* longTrail = nullptr;   // shown while a new tile falls in
    engine::GameObject* shortTrail = nullptr;  // shown once it has landed
    engine::ParticleSystem* vfxSelected = nullptr;
    engine::ShapeRenderer* Render = nullptr;
    engine::TextLabel* text = nullptr;

    // 1 or more once initialised; only InitMaterial writes it.
    int Number = 0;

    // Shows the number rnd + 1 (rnd ≥ 0) in palette entry rnd mod palette size.
    void InitMaterial(int rnd);
    // Gives the selection effect and the trails the colour its palette entry has now.
    void RepaintEffects();

    void PlaySelect();
    void PlayIdle();
    void PlayMerge();
    void PlayEliminated();

    // A clear side-to-side shake of the body (number included), with a dim flash of its colour,
    // that ends exactly where and as it began (with reduced motion, the flash alone); a shake
    // started during another starts afresh from the same place, so quick ones never drift.
    void Shake();
    bool Shaking() const { return shake && shake->IsActive(); }

    static constexpr float kShakeDuration = 0.45f;  // seconds
    static constexpr float kShakeAmplitude = 0.1f;  // world units: a tenth of a cell, at every window size
    static constexpr float kFlashDim = 0.55f;       // the body's brightness as the flash starts

    void ShowLongTrail();
    void HideLongTrail();
    void ShowShortTrail();
    void HideShortTrail();

protected:
    void Awake() override;
    // Each time the pool hands the tile out: with reduced motion it starts without a trail.
    void OnEnable() override;

private:
    using Palette = std::vector<std::shared_ptr<engine::Material>>;

    void Play(std::string_view state);
    static void SetTrailColor(engine::GameObject& trail, engine::Color color);
    void PlaceBody(float shakeProgress);

    const Palette* tileMaterials = nullptr;  // the settings asset's own list, shared by every tile
    std::map<int, std::shared_ptr<engine::Material>> materials;
    engine::Animator* animator = nullptr;
    std::optional<engine::Tween> shake;
    engine::Vector3 bodyRest;  // where the body sits when no shake moves it
};

}  // namespace game
