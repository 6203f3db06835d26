/*
 * Checks that trails and particles depend on a count of live render passes that the whole process
 * shares. The fixture moves an object frame by frame, while a scoped guard adds a pass and removes
 * it again, so the tests can look at both components before, during and after drawing.
 */
#include "engine/render/Presentation.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Stands for a render pass being alive.
struct Drawn {
    Drawn() { Presentation::AddPass(); }
    ~Drawn() { Presentation::RemovePass(); }
    // A copy would remove a pass on destruction that it never added, and the shared count would go
    // wrong.
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
};

class PresentationTest : public ::testing::Test {
protected:
    // Moves the object a step and runs a frame.
    void Step() {
        object.transform().SetPosition(object.transform().position() + Vector3{1, 0, 0});
        scene.RunFrame(0.02);
    }
    Scene scene;
    GameObject& object = scene.CreateGameObject("o");
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    ParticleSystem& particles = object.AddComponent<ParticleSystem>();
};

TEST_F(PresentationTest, TrailsAndParticlesDoNoWorkWhileNothingDraws) {
    // The count outlives a single test, so a pass left over from elsewhere would make the checks
    // below meaningless.
    ASSERT_FALSE(Presentation::drawn());
    for (int i = 0; i < 3; ++i) Step();
    particles.Play();
    EXPECT_TRUE(trail.points().empty());
    EXPECT_TRUE(particles.particles().empty());
}

TEST_F(PresentationTest, TrailsAndParticlesWorkWhileAPassLivesAndStartFreshWhenOneComes) {
    for (int i = 0; i < 3; ++i) Step();
    {
        // The pass lives to the end of this block. The three earlier steps leave no points, so the
        // first step in here gives exactly one.
        Drawn drawn;
        Step();
        EXPECT_EQ(trail.points().size(), 1u) << "nothing left from the frames nobody saw";
        Step();
        EXPECT_EQ(trail.points().size(), 2u);
        particles.Play();
        EXPECT_EQ(particles.particles().size(), static_cast<std::size_t>(particles.burstCount));
    }
    EXPECT_FALSE(Presentation::drawn());
    Step();
    EXPECT_TRUE(trail.points().empty());
}

}  // namespace
