/*
 * Keeps a text label equal to the taps left: a first read from the tap manager when enabled, then
 * TapsChanged events until disabled.
 */
#include "game/ui/hud/TapsLeftUpdate.h"

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/play/TapManager.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

void TapsLeftUpdate::Awake() { text = &RequiredComponent<engine::TextLabel>(*this, "TapsLeftUpdate", "a text label"); }

void TapsLeftUpdate::OnEnable() {
    EventBus::Subscribe<&TapsLeftUpdate::UpdateText>(this);
    UpdateText(event::TapsChanged{TapManager::instance()->TapsLeft()});
}

void TapsLeftUpdate::OnDisable() { EventBus::Unsubscribe<&TapsLeftUpdate::UpdateText>(this); }

void TapsLeftUpdate::UpdateText(const event::TapsChanged& taps) {
    if (taps.tapsLeft < 0) return;
    // A count of 5 gives the star sprite and "5 taps left"; 0 passes the check above and is shown
    // too.
    text->text = FormatNumber(kFormat, taps.tapsLeft);
}

}  // namespace game
