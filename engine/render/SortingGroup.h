#pragma once
// Draws the world renderers on its object and beneath it as one unit: the unit sorts among the
// rest of the world by the group's sortingOrder and its object's depth, as a single renderer
// would, and the renderers' own sortingOrder counts only inside it. So whatever is in front of
// the group covers all of it, and the group never lies between two of its own parts. A group
// beneath another group is part of the outer one.
#include "engine/scene/Component.h"

namespace engine {

class SortingGroup : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
