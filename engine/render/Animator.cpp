/*
 * Keeps a clock for the current clip and poses the object from it. Play picks the clip and sets
 * the clock, Update advances it by the frame time, and both end in Apply, which fits the clock to
 * the clip's length.
 */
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
    clip_ = &it->second;
    time_ = normalizedTime * clip_->duration;
    Apply();
}

bool Animator::isPlaying() const { return clip_ && (clip_->loop || time_ < clip_->duration); }

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (!clip_) return;
    // Tested before the clock moves, so the frame in which a one-shot clip reaches its end still
    // counts as activity.
    if (isPlaying()) FrameActivity::Mark();
    time_ += Time::deltaTime();
    Apply();
}

void Animator::Apply() {
    const AnimationClip& clip = *clip_;
    if (!clip.apply) return;
    float t = time_;
    // time_ itself keeps growing: at 2.5 in a 2-second clip, a loop poses at 0.5 and a one-shot
    // holds at 2.
    if (clip.duration > 0) t = clip.loop ? std::fmod(time_, clip.duration) : std::min(time_, clip.duration);
    clip.apply(gameObject(), t);
}

}  // namespace engine
