#include "game/board/PositionSort.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "game/board/GridNode.h"
#include "game/util/MathHelper.h"

namespace game {

namespace {
int Compare(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

int PositionSort::DownTopLeftRight(const engine::Component& a, const engine::Component& b) {
    const engine::Vector3 pa = a.transform().position();
    const engine::Vector3 pb = b.transform().position();
    return MathHelper::Approximately(pa.y, pb.y) ? Compare(pa.x, pb.x) : Compare(pa.y, pb.y);
}

int PositionSort::TopDownLeftRight(const engine::Component& a, const engine::Component& b) {
    const engine::Vector3 pa = a.transform().position();
    const engine::Vector3 pb = b.transform().position();
    return MathHelper::Approximately(pa.y, pb.y) ? Compare(pa.x, pb.x) : -Compare(pa.y, pb.y);
}

void PositionSort::Sort(std::vector<GridNode*>& nodes, Comparison comparison) {
    // A comparison with a tolerance is no strict weak ordering, which std::sort may punish by
    // running off the range; insertion sort stays in bounds whatever it answers, and boards are small.
    for (std::size_t i = 1; i < nodes.size(); ++i)
        for (std::size_t j = i; j > 0 && comparison(*nodes[j], *nodes[j - 1]) < 0; --j)
            std::swap(nodes[j], nodes[j - 1]);
}

}  // namespace game
