/*
 * Reads the interface settings and looks up screen templates by type. AllGUIScreens is read
 * unconditionally, while the other fields are checked for presence first, so an absent one keeps
 * the default from the class. A present field still goes through its range or type check.
 */
#include "game/core/config/GUIConfiguration.h"

#include <algorithm>

namespace game {

namespace {

using engine::SettingsAsset;

GUIConfiguration::ScreenEntry ReadScreenEntry(const SettingsAsset& entry) {
    const std::string kindName = entry.ReadString("GUIScreenType");
    const std::optional<GUIScreenType> kind = ParseGUIScreenType(kindName);
    // An unknown type name stops the load; the dereference below depends on Fail throwing.
    if (!kind) entry.Fail("GUIScreenType", "expected the name of a screen type, not " + SettingsAsset::Quote(kindName));
    return {entry.ReadString("Template"), *kind};
}

// Once SafeAreaPadding is present, its four sides are read without a presence check, unlike the
// top-level fields.
GUIConfiguration::RectOffset ReadRectOffset(const SettingsAsset& padding) {
    const auto read = [&padding](std::string_view side) {
        return padding.ReadInt(side, 0, GUIConfiguration::kMaxSafeAreaPadding);
    };
    // The order has to match RectOffset's members, because the values are assigned by position.
    return {read("left"), read("right"), read("top"), read("bottom")};
}

// The value passed in is the default: it is left untouched when the field is absent.
void ReadOptional(const SettingsAsset& asset, std::string_view field, bool& value) {
    if (asset.Has(field)) value = asset.ReadBool(field);
}

void ReadOptionalTime(const SettingsAsset& asset, std::string_view field, float& seconds) {
    // Goes through ReadTime, so an optional time obeys the same 0 to kMaxTime range as a required
    // one.
    if (asset.Has(field)) seconds = Configuration::ReadTime(asset, field);
}

}  // namespace

GUIConfiguration GUIConfiguration::FromAsset(const SettingsAsset& asset) {
    GUIConfiguration config;
    for (const SettingsAsset& entry : asset.ReadObjectList("AllGUIScreens")) {
        config.AllGUIScreens.push_back(ReadScreenEntry(entry));
    }
    ReadOptional(asset, "ForceSafeAreaForIphone", config.ForceSafeAreaForIphone);
    if (asset.Has("SafeAreaPadding")) config.SafeAreaPadding = ReadRectOffset(asset.ReadObject("SafeAreaPadding"));
    ReadOptional(asset, "AdsEnabled", config.AdsEnabled);
    ReadOptionalTime(asset, "winPanelDelay", config.winPanelDelay);
    ReadOptionalTime(asset, "winPanelWithExplosivesDelay", config.winPanelWithExplosivesDelay);
    if (asset.Has("privacyPolicyURL")) config.privacyPolicyURL = asset.ReadString("privacyPolicyURL");
    ReadOptionalTime(asset, "showScreenTime", config.showScreenTime);
    ReadOptionalTime(asset, "hideScreenTime", config.hideScreenTime);
    ReadOptionalTime(asset, "showPopupTime", config.showPopupTime);
    ReadOptionalTime(asset, "hidePopusTime", config.hidePopusTime);
    return config;
}

std::optional<std::string> GUIConfiguration::GetGUIScreen(game::GUIScreenType guiScreenType) const {
    // With two entries of the same type the earlier wins and the later is unreachable; loading
    // does not reject such duplicates.
    const auto found = std::find_if(AllGUIScreens.begin(), AllGUIScreens.end(),
                                    [&](const ScreenEntry& entry) { return entry.GUIScreenType == guiScreenType; });
    if (found == AllGUIScreens.end()) return std::nullopt;
    // Returns a copy of the name, so the result does not depend on this configuration staying
    // loaded.
    return found->Template;
}

}  // namespace game
