/*
 * Fills a fixed array of clip lists from numbered fields and hands them out by index, so the field
 * _clipsArray_7 becomes the list at index 7.
 */
#include "game/core/config/AudioConfiguration.h"

namespace game {

AudioConfiguration AudioConfiguration::FromAsset(const engine::SettingsAsset& asset) {
    AudioConfiguration config;
    for (int i = 0; i < kSoundArrayCount; ++i) {
        const std::string field = "_clipsArray_" + std::to_string(i);
        // A field left out keeps its slot as an empty list.
        if (asset.Has(field)) config.clipsArrays[static_cast<std::size_t>(i)] = asset.ReadStringList(field);
    }
    return config;
}

const std::vector<std::string>* AudioConfiguration::GetSoundArray(int soundIndex) const {
    if (soundIndex < 0 || soundIndex >= kSoundArrayCount) return nullptr;
    return &clipsArrays[static_cast<std::size_t>(soundIndex)];
}

}  // namespace game
