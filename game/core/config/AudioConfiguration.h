#pragma once
// Twenty lists of audio clip names, "_clipsArray_0" ... "_clipsArray_19" in Audio.json, each of
// which may be left out (empty). The game plays no sound through them yet.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/config/ConfigurationKind.h"

namespace game {

class AudioConfiguration : public ConfigurationKind<AudioConfiguration> {
public:
    static constexpr std::string_view kAssetName = "Audio";  // _Configuration/Audio.json

    static constexpr int kSoundArrayCount = 20;

    static AudioConfiguration FromAsset(const engine::SettingsAsset& asset);

    // The list at soundIndex 0 ... 19; nullptr for any other index.
    const std::vector<std::string>* GetSoundArray(int soundIndex) const;

private:
    std::array<std::vector<std::string>, kSoundArrayCount> clipsArrays;
};

}  // namespace game
