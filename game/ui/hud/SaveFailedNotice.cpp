#include "game/ui/hud/SaveFailedNotice.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/PlayerProgressHelper.h"

namespace game {

void SaveFailedNotice::OnEnable() {
    EventBus::Subscribe(Message::OnProgressSaved, this, &SaveFailedNotice::ShowResult);
}

void SaveFailedNotice::OnDisable() {
    EventBus::Unsubscribe(Message::OnProgressSaved, this, &SaveFailedNotice::ShowResult);
}

// After every Awake: the save file has been read by then.
void SaveFailedNotice::Start() {
    if (PlayerProgressHelper::SaveUnreadable()) ShowResult(false);
}

void SaveFailedNotice::ShowResult(bool written) {
    if (line) line->text = PlayerProgressHelper::SaveUnreadable() ? kUnreadableText : kText;
    if (notice) notice->SetActive(!written);
}

}  // namespace game
