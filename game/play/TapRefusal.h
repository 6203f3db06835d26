#pragma once
// Why the rules refuse a tap on a tile, and the line that tells the player so.
#include <string_view>

#include "game/core/EventBus.h"

namespace game {

enum class TapRefusal {
    HighestNumber,   // the tile shows the highest number in play
    TutorialNumber,  // a 2 or a 6, before the tutorial is done
    NoTapsLeft,      // the budget is spent (stars still in flight may refill it)
};

constexpr std::string_view Explanation(TapRefusal refusal) {
    switch (refusal) {
        case TapRefusal::HighestNumber: return "The highest number can't be tapped";
        case TapRefusal::TutorialNumber: return "2s and 6s can't be tapped in the tutorial";
        case TapRefusal::NoTapsLeft: return "No taps left";
    }
    return "";
}

}  // namespace game

CHAINUP_EVENT_TYPE_NAME(game::TapRefusal, "TapRefusal");
