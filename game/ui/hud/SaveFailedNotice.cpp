#include "game/ui/hud/SaveFailedNotice.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"

namespace game {

void SaveFailedNotice::OnEnable() {
    EventBus::Subscribe(Message::OnProgressSaved, this, &SaveFailedNotice::ShowResult);
}

void SaveFailedNotice::OnDisable() {
    EventBus::Unsubscribe(Message::OnProgressSaved, this, &SaveFailedNotice::ShowResult);
}

void SaveFailedNotice::ShowResult(bool written) {
    if (notice) notice->SetActive(!written);
}

}  // namespace game
