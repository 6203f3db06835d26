#pragma once
// Plays one animation clip on its object, for banners and captions. Play starts or continues
// the clip (from the beginning once it has finished); Rewind puts it back to its first pose.
// Time runs in the frame's update.
#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class ClipPlayer : public Component {
public:
    AnimationClip clip;

    void Play();
    void Rewind();
    // Holds the clip at its current pose.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

protected:
    void Update() override;

private:
    void Apply();

    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
