#pragma once
// Whether a screen template is a full screen or a popup. Templates carry it; nothing reads it.
namespace game {

enum class PanelType : int {
    Screen = 0,
    Popup = 1,
};

}  // namespace game
