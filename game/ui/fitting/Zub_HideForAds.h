#pragma once
// Marks an interface object that an advert should hide or make unclickable. Nothing acts on the
// marks yet; they are kept so screen templates can carry them.
#include "engine/scene/Component.h"

namespace game {

class Zub_HideForAds : public engine::Component {
public:
    bool MakeInvisible = true;
    bool MakeUnclickable = true;
};

}  // namespace game
