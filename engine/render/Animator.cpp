#include "engine/render/Animator.h"

#include <cmath>

#include "engine/render/FrameActivity.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    current_ = state;
    time_ = normalizedTime * it->second.duration;
    Apply();
}

bool Animator::isPlaying() const {
    auto it = states_.find(current_);
    return it != states_.end() && (it->second.loop || time_ < it->second.duration);
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (current_.empty()) return;
    if (isPlaying()) FrameActivity::Mark();
    time_ += Time::deltaTime();
    Apply();
}

void Animator::Apply() {
    const AnimationClip& clip = states_.at(current_);
    if (!clip.apply) return;
    float t = time_;
    if (clip.duration > 0) t = clip.loop ? std::fmod(time_, clip.duration) : std::min(time_, clip.duration);
    clip.apply(gameObject(), t);
}

}  // namespace engine
