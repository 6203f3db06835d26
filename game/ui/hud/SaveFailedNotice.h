#pragma once
// A short line on screen while the save file cannot be written (disk full, folder read-only):
// shown by a failed write, gone at the next write that succeeds. The game goes on meanwhile, and
// every save point tries again.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class SaveFailedNotice : public engine::Component {
public:
    static constexpr const char* kText = "Progress can't be saved: check the disk";

    engine::Ref<engine::GameObject> notice;  // template setting: hidden until a write fails

    void ShowResult(bool written);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
