#include "game/ui/hud/TapsLeftUpdate.h"

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/play/TapManager.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

void TapsLeftUpdate::Awake() { text = &RequiredComponent<engine::TextLabel>(*this, "TapsLeftUpdate", "a text label"); }

void TapsLeftUpdate::OnEnable() {
    EventBus::Subscribe(Message::OnTapUpdate, this, &TapsLeftUpdate::UpdateText);
    UpdateText(TapManager::instance()->TapsLeft());
}

void TapsLeftUpdate::OnDisable() { EventBus::Unsubscribe(Message::OnTapUpdate, this, &TapsLeftUpdate::UpdateText); }

void TapsLeftUpdate::UpdateText(int val) {
    if (val < 0) return;
    text->text = FormatNumber(kFormat, val);
}

}  // namespace game
