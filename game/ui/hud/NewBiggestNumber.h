#pragma once
// The banner that announces a new highest number on the board ("NEW HIGHEST NUMBER 8") and the
// removal of tiles grown too small ("ELIMINATED 2"). A new-highest announcement that the board
// contradicts (a tile already holds that number or more) shows nothing. A second banner restarts
// the clip from its beginning.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Events.h"

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

namespace game {

class ObjectPooler;

class NewBiggestNumber : public engine::Component {
public:
    static constexpr const char* kNewHighestFormat = "NEW HIGHEST NUMBER {0}";
    static constexpr const char* kEliminatedFormat = "ELIMINATED {0}";

    engine::GameObject* display = nullptr;  // template setting: the banner, with a text label in it

    void ShowDisplay(const event::NewBiggestNumber& biggest);
    int biggestNumberSeen() const { return biggestNumber; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int HighestInPlay() const;
    void Show(const std::string& text);

    engine::Ref<ObjectPooler> pooler;
    engine::ClipPlayer* anim = nullptr;
    int biggestNumber = 3;
};

}  // namespace game
