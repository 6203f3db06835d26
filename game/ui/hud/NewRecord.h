#pragma once
// The "new record" header of the game-over screen: shown at creation when the run that just ended
// holds the best score (and scored at all). The screen is made as the game-over state is entered,
// before the score is reset, so the final score is what it sees.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class NewRecord : public engine::Component {
public:
    engine::Ref<engine::GameObject> newRecordHeader;  // template setting

protected:
    void Awake() override;
};

}  // namespace game
