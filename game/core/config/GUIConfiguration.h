#pragma once
// The screen templates by kind, plus interface settings that nothing reads yet. Fields other than
// AllGUIScreens may be left out of GUI.json and keep the values given here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GUIScreenType.h"
#include "game/core/config/ConfigurationKind.h"

namespace game {

class GUIConfiguration : public ConfigurationKind<GUIConfiguration> {
public:
    static constexpr std::string_view kAssetName = "GUI";  // _Configuration/GUI.json

    struct ScreenEntry {
        std::string Template;
        game::GUIScreenType GUIScreenType = game::GUIScreenType::Gameplay;
    };
    // Wider than the screens of the phones we know, in pixels.
    static constexpr int kMaxSafeAreaPadding = 4096;

    // Padding in pixels from each edge of the screen, 0 to kMaxSafeAreaPadding.
    struct RectOffset {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    // UI
    std::vector<ScreenEntry> AllGUIScreens;

    // Safe Area debug
    bool ForceSafeAreaForIphone = false;
    RectOffset SafeAreaPadding;

    // Ads
    bool AdsEnabled = false;

    // Standards
    float winPanelDelay = 1.5f;
    float winPanelWithExplosivesDelay = 1.5f;
    std::string privacyPolicyURL = "https://chainup.example/privacy";

    // GUI animations, in seconds (these and the delays above: 0 to kMaxTime)
    float showScreenTime = 0.7f;
    float hideScreenTime = 0.7f;
    float showPopupTime = 0.7f;
    float hidePopusTime = 0.7f;

    static GUIConfiguration FromAsset(const engine::SettingsAsset& asset);

    // The template of the first entry of this kind, in list order; none when there is none.
    std::optional<std::string> GetGUIScreen(game::GUIScreenType guiScreenType) const;
};

}  // namespace game
