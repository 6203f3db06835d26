/*
 * Tests a tile taken from the fixture's pool: how InitMaterial turns a zero-based index into the
 * shown number, the palette colour of the tile's parts and the gradients of its trails, and how
 * the Play methods restart animator states. Tiles come from NewTile, and the tests read their
 * public members directly. Frames advance only where a test calls RunFor, so the InitMaterial
 * checks see what the call itself did. Expected colours are looked up in the palette, so a change
 * of theme does not break them.
 */
#include "game/tiles/Tile.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/play/ScoreManager.h"
#include "tests/game/tiles/TilesFixture.h"

namespace {

using namespace testing_support;
using game::Tile;

class TileTest : public TilesFixture {
protected:
    // Asks the pool again on every call, so a test keeps the reference it got rather than calling
    // this twice for the same tile.
    Tile& NewTile() { return *pooler->GetPooledObject({0, 0, 0})->GetComponent<Tile>(); }

    // The true argument lets the search reach inactive objects, which the long trail needs:
    // InitMaterial leaves it hidden, yet its renderer is still checked.
    static engine::TrailRenderer& TrailOf(engine::GameObject& trail) {
        return *trail.GetComponentInChildren<engine::TrailRenderer>(true);
    }
    static engine::ParticleSystem& EffectOf(engine::GameObject& object) {
        return *object.GetComponentInChildren<engine::ParticleSystem>(true);
    }
    // The colour key that InitMaterial writes: the number's colour at the far end of the trail.
    static bool HasHead(const engine::TrailRenderer& trail, engine::Color color) {
        // Both comparisons are exact, so a key at 0.99 would not count as the end of the trail.
        for (const auto& key : trail.colorGradient.colorKeys())
            if (key.time == 1.0f && key.color == color) return true;
        return false;
    }
};

TEST_F(TileTest, InitMaterialShowsTheNumberInItsPaletteColourEverywhere) {
    const int size = static_cast<int>(Palette().size());
    struct Case {
        int rnd;
        int paletteEntry;
    };
    // The palette repeats once the numbers outrun it. With 8 materials, index 8 wraps to entry 0
    // and index 19 to entry 3, while the numbers shown are still 9 and 20. The last case needs a
    // palette of at least four entries.
    for (const Case c : {Case{0, 0}, Case{size - 1, size - 1}, Case{size, 0}, Case{2 * size + 3, 3}}) {
        SCOPED_TRACE("rnd " + std::to_string(c.rnd));
        Tile& tile = NewTile();
        tile.InitMaterial(c.rnd);
        const auto& material = Palette()[static_cast<std::size_t>(c.paletteEntry)];
        EXPECT_EQ(tile.Number, c.rnd + 1);
        EXPECT_EQ(tile.text->text, std::to_string(c.rnd + 1));
        EXPECT_EQ(tile.Render->sharedMaterial, material);  // the palette's own material, not a copy
        EXPECT_EQ(tile.vfxSelected->startColor, material->color);
        // The selection effect has a second particle system on its first child, which does not
        // take the parent's colour by itself and is therefore checked separately.
        EXPECT_EQ(tile.vfxSelected->gameObject().GetChild(0).GetComponent<engine::ParticleSystem>()->startColor,
                  material->color);
        for (engine::GameObject* trail : {tile.shortTrail, tile.longTrail}) {
            EXPECT_TRUE(HasHead(TrailOf(*trail), material->color));
            EXPECT_EQ(EffectOf(*trail).startColor, material->color);
        }
    }
}

TEST_F(TileTest, InitMaterialRejectsANegativeNumberIndex) {
    Tile& tile = NewTile();
    // Gives the tile number 5 first, so that a rejected call which had already stored -1 + 1 = 0
    // would show up below.
    tile.InitMaterial(4);
    EXPECT_THROW(tile.InitMaterial(-1), std::invalid_argument);
    EXPECT_EQ(tile.Number, 5);
}

TEST_F(TileTest, InitMaterialAlwaysHidesTheLongTrail) {
    Tile& tile = NewTile();
    tile.ShowLongTrail();
    tile.InitMaterial(2);
    EXPECT_FALSE(tile.longTrail->activeSelf());
    // The first call found the trail shown and this one finds it hidden; both must end hidden,
    // which rules out a toggle.
    tile.InitMaterial(2);
    EXPECT_FALSE(tile.longTrail->activeSelf());
}

TEST_F(TileTest, TrailColourReplacesOnlyTheFirstColourKeyOfEveryTrailShownOrHidden) {
    Tile& tile = NewTile();
    const engine::Color grey{0.5f, 0.5f, 0.5f}, red{1, 0, 0}, blue{0, 0, 1};
    const std::vector<engine::GradientAlphaKey> alphas{{1, 0}, {0.4f, 0.5f}, {0, 1}};
    // A second, hidden trail renderer below the short trail must be coloured too.
    engine::GameObject& extra = tile.shortTrail->CreateChild("Extra");
    auto& hidden = extra.AddComponent<engine::TrailRenderer>();
    extra.SetActive(false);
    for (engine::TrailRenderer* trail : {&TrailOf(*tile.shortTrail), &hidden})
        trail->colorGradient = engine::Gradient({{grey, 0}, {red, 0.3f}, {blue, 0.8f}}, alphas);

    // Grey at 0 is dropped and the palette colour is added at 1, so the keys grey 0, red 0.3, blue
    // 0.8 become red 0.3, blue 0.8, palette colour 1. The count stays at three and the alpha keys
    // are untouched.
    tile.InitMaterial(1);

    const engine::Color color = Palette()[1]->color;
    for (engine::TrailRenderer* trail : {&TrailOf(*tile.shortTrail), &hidden}) {
        const auto& keys = trail->colorGradient.colorKeys();
        ASSERT_EQ(keys.size(), 3u);
        EXPECT_EQ(keys[0].color, red);
        EXPECT_EQ(keys[0].time, 0.3f);
        EXPECT_EQ(keys[1].color, blue);
        EXPECT_EQ(keys[1].time, 0.8f);
        EXPECT_EQ(keys[2].color, color);
        EXPECT_EQ(keys[2].time, 1.0f);
        const auto& kept = trail->colorGradient.alphaKeys();
        ASSERT_EQ(kept.size(), alphas.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].alpha, alphas[i].alpha);
            EXPECT_EQ(kept[i].time, alphas[i].time);
        }
    }
}

TEST_F(TileTest, EachPlayStartsItsStateFromTheBeginning) {
    Tile& tile = NewTile();
    auto& animator = *tile.GetComponent<engine::Animator>();
    const std::vector<std::pair<void (Tile::*)(), std::string>> plays{{&Tile::PlayMerge, "Merge"},
                                                                      {&Tile::PlayEliminated, "Eliminated"},
                                                                      {&Tile::PlaySelect, "Select"},
                                                                      {&Tile::PlayIdle, "Idle"}};
    for (const auto& [play, state] : plays) {
        // Lets the current state run for a while first; otherwise a play that kept the old time
        // could still read 0. No frame runs between the play and the checks, so the time must be
        // exactly 0.
        RunFor(0.1);
        (tile.*play)();
        EXPECT_EQ(animator.currentState(), state);
        EXPECT_EQ(animator.stateTime(), 0.0f);
    }
}

}  // namespace
