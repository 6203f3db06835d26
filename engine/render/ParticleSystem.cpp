/*
 * Emits particles in a ring in the x-y plane and moves them until they reach their lifetime.
 * Enabling drops leftovers, whereas Emit adds to what is already alive. Particles start at the
 * object's position and do not follow it afterwards.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/FrameActivity.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    particles_.clear();
    if (playOnEnable) Play();
}

void ParticleSystem::Emit(int count) {
    if (!Presentation::drawn()) return;
    // Evenly spread directions: the effect looks the same every time and draws no random numbers
    // from the game's generator.
    const Vector3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        // The half step offsets the ring from the x axis: a count of 4 gives 45, 135, 225 and 315
        // degrees.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        particles_.push_back({origin, Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed, 0});
    }
}

void ParticleSystem::Update() {
    if (particles_.empty()) return;
    // Marked before the removal below, so the frame in which the last particles vanish still
    // counts.
    FrameActivity::Mark();
    const float dt = Time::deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
        // The clamp stops a frame longer than a third of a second from reversing the motion.
        p.velocity = p.velocity * std::max(0.0f, 1 - 3 * dt);
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

}  // namespace engine
