#pragma once
// A short line on screen while the save file cannot be written (disk full, folder read-only):
// shown by a failed write, gone at the next write that succeeds. The game goes on meanwhile, and
// every save point tries again. A save file that could not be read at start-up is never written
// over in that run: the line says so from the first frame.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIText.h"
#include "game/core/Events.h"

namespace game {

class SaveFailedNotice : public engine::Component {
public:
    static constexpr const char* kText = "Progress can't be saved: check the disk";
    static constexpr const char* kUnreadableText = "Saved progress can't be read: check the disk";

    engine::Ref<engine::GameObject> notice;  // template setting: hidden until a write fails
    engine::Ref<engine::UIText> line;        // template setting: the notice's text

    void ShowResult(const event::ProgressSaved& saved);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace game
