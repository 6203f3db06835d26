#pragma once
// Plays named states, each a clip, on its object. Playing a state starts it from its
// beginning and cuts off whatever was playing. Like an animation controller, it starts over in
// its default state whenever its object is switched on again.
#include <map>
#include <string>

#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    std::string defaultState;  // played on every enable; none when empty

    void AddState(const std::string& name, AnimationClip clip) { states_[name] = std::move(clip); }
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }
    // Unknown names are ignored, as a controller without that state would.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool isPlaying() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    std::map<std::string, AnimationClip> states_;
    std::string current_;
    const AnimationClip* clip_ = nullptr;  // current_'s clip: map nodes stay put as states are added
    float time_ = 0;
};

}  // namespace engine
