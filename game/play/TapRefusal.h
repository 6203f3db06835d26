#pragma once
// The line that tells the player why the rules refused a tap (the refusal travels in
// event::TapRefused).
#include <string_view>

#include "game/rules/Game.h"

namespace game {

constexpr std::string_view Explanation(rules::Refusal refusal) {
    switch (refusal) {
        case rules::Refusal::HighestNumber: return "The highest number can't be tapped";
        case rules::Refusal::TutorialForbidden: return "2s and 6s can't be tapped in the tutorial";
        case rules::Refusal::NoTaps: return "No taps left";
        case rules::Refusal::None:
        case rules::Refusal::NotATile: break;  // no tile was tapped: nothing to explain
    }
    return "";
}

}  // namespace game
