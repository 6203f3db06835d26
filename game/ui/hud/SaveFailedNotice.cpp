/*
 * Keeps the notice in step with the latest save result: ShowResult shows it after a failed write
 * and hides it after a successful one.
 */
#include "game/ui/hud/SaveFailedNotice.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/PlayerProgressHelper.h"

namespace game {

void SaveFailedNotice::OnEnable() { EventBus::Subscribe<&SaveFailedNotice::ShowResult>(this); }

void SaveFailedNotice::OnDisable() { EventBus::Unsubscribe<&SaveFailedNotice::ShowResult>(this); }

// After every Awake: the save file has been read by then.
void SaveFailedNotice::Start() {
    // Passed on as a failed write so that the notice shows; ShowResult picks the unreadable text
    // itself.
    if (PlayerProgressHelper::SaveUnreadable()) ShowResult(event::ProgressSaved{false});
}

void SaveFailedNotice::ShowResult(const event::ProgressSaved& saved) {
    if (line) line->text = PlayerProgressHelper::SaveUnreadable() ? kUnreadableText : kText;
    if (notice) notice->SetActive(!saved.written);
}

}  // namespace game
