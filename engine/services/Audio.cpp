/*
 * Holds the process-wide audio player, a silent one until SetCurrent replaces it. A caller of
 * Current() shares ownership, so a player replaced meanwhile lives on while it is held.
 */
#include "engine/services/Audio.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

class SilentAudio final : public Audio {
public:
    void Play(const SoundClip&, float, float) override {}
    void PlayMusic(const SoundClip&, float) override {}
    void StopMusic() override {}
    bool Audible() const override { return false; }
};

std::shared_ptr<Audio>& Installed() {
    static std::shared_ptr<Audio> installed = std::make_shared<SilentAudio>();
    return installed;
}

}  // namespace

std::shared_ptr<Audio> Audio::Current() { return Installed(); }

void Audio::SetCurrent(std::shared_ptr<Audio> audio) {
    // Refusing null here lets callers use Current()'s result unchecked.
    if (!audio) throw std::invalid_argument("Audio::SetCurrent needs an instance");
    Installed() = std::move(audio);
}

}  // namespace engine
