/*
 * Moves the clip's time on by the frame's delta while playing and passes it through Apply, which
 * poses the object.
 */
#include "engine/ui/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FrameActivity.h"
#include "engine/time/Time.h"

namespace engine {

void ClipPlayer::Play() {
    if (!clip.loop && time_ >= clip.duration) time_ = 0;
    playing_ = true;
    Apply();
}

void ClipPlayer::Rewind() {
    time_ = 0;
    Apply();
}

void ClipPlayer::Update() {
    if (!playing_) return;
    FrameActivity::Mark();
    time_ += Time::deltaTime();
    if (!clip.loop && time_ >= clip.duration) {
        time_ = clip.duration;
        playing_ = false;
    }
    Apply();
}

void ClipPlayer::Apply() {
    if (!clip.apply) return;
    // With a 2 s loop, time 5 gives pose time 1; fmod by a zero duration would give NaN.
    const float t = clip.loop && clip.duration > 0 ? std::fmod(time_, clip.duration) : std::min(time_, clip.duration);
    clip.apply(gameObject(), t);
}

}  // namespace engine
