/*
 * Decides whether an announced number gets a banner, and plays it. ShowDisplay checks a new
 * highest against the tiles in play, while an elimination goes straight to Show, which writes the
 * label and starts the clip player found in Awake.
 */
#include "game/ui/hud/NewBiggestNumber.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

void NewBiggestNumber::Awake() {
    pooler = ObjectPooler::instance();
    anim = &RequiredComponent<engine::ClipPlayer>(*this, "NewBiggestNumber", "a clip player");
}

void NewBiggestNumber::OnEnable() { EventBus::Subscribe<&NewBiggestNumber::ShowDisplay>(this); }

void NewBiggestNumber::OnDisable() { EventBus::Unsubscribe<&NewBiggestNumber::ShowDisplay>(this); }

void NewBiggestNumber::ShowDisplay(const event::NewBiggestNumber& biggest) {
    if (biggest.newHighest) {
        // Stored even when the banner is then skipped. It is the board's highest, not the
        // announced number: with 7 on the board and 8 announced, it holds 7 and the banner shows.
        biggestNumber = HighestInPlay();
        if (biggestNumber >= biggest.number) return;
        Show(FormatNumber(kNewHighestFormat, biggest.number));
    } else {
        Show(FormatNumber(kEliminatedFormat, biggest.number));
    }
}

int NewBiggestNumber::HighestInPlay() const {
    // Stays 0 without a pooler or active tiles, so any positive number then passes as new.
    int highest = 0;
    if (pooler)
        for (const Tile* tile : pooler->GetActiveTiles()) highest = std::max(highest, tile->Number);
    return highest;
}

void NewBiggestNumber::Show(const std::string& text) {
    engine::TextLabel* label = display ? display->GetComponentInChildren<engine::TextLabel>(true) : nullptr;
    if (!label) throw std::logic_error("NewBiggestNumber on \"" + gameObject().name() + "\" has no banner text label");
    label->text = text;
    if (anim->isPlaying()) anim->Rewind();
    anim->Play();
}

}  // namespace game
