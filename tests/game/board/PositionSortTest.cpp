/*
 * Sorts cells with both row orders and checks the comparison itself. Each parameterised case pairs
 * a comparison with the order expected of the 2 × 2 board; the same comparisons then sort cells
 * that differ in y by rounding alone.
 */
#include "game/board/PositionSort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/Scene.h"
#include "game/board/GridNode.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using engine::Vector3;
using ::testing::ElementsAreArray;
using testing_support::PositionsOf;

struct SortCase {
    const char* name;
    game::PositionSort::Comparison comparison;
    std::vector<Vector3> sorted;
};

void PrintTo(const SortCase& c, std::ostream* out) {
    for (const Vector3& position : c.sorted) *out << position.ToString() << ' ';
}

class PositionSortTest : public ::testing::TestWithParam<SortCase> {
protected:
    // The object is placed before the node is added, and the node reports that place through
    // Position(), which the sort results are read from. The scene owns the object, so the pointer
    // is good while the fixture lives.
    game::GridNode* Cell(Vector3 position) {
        engine::GameObject& object = scene.CreateGameObject("Cell");
        object.transform().SetPosition(position);
        return &object.AddComponent<game::GridNode>();
    }

    engine::Scene scene;
};

// The 2 × 2 board in generation order, plus a second row whose y differs by rounding only.
TEST_P(PositionSortTest, SortsTwoByTwoBoardRowByRow) {
    std::vector<game::GridNode*> nodes{Cell({-0.5f, 0.5f}), Cell({0.5f, 0.5f}), Cell({0.5f, -0.5f}),
                                       Cell({-0.5f, -0.5f})};
    game::PositionSort::Sort(nodes, GetParam().comparison);
    EXPECT_THAT(PositionsOf(nodes), ElementsAreArray(GetParam().sorted));
}

TEST_P(PositionSortTest, TreatsYWithinAMillionthAsOneRow) {
    // One row whose cells differ in y by rounding only: neither counts as a row above or below.
    std::vector<game::GridNode*> nodes{Cell({1, 100.0f - 0.00002f}), Cell({2, 100.0f + 0.00002f}), Cell({0, 100})};
    // The y values span 0.00004, more than a plain millionth but less than a millionth of 100, so
    // the tolerance has to grow with the values. An exact comparison from the bottom would give x
    // = 1, 0, 2 instead of 0, 1, 2.
    game::PositionSort::Sort(nodes, GetParam().comparison);
    EXPECT_EQ(nodes[0]->Position().x, 0.0f);
    EXPECT_EQ(nodes[1]->Position().x, 1.0f);
    EXPECT_EQ(nodes[2]->Position().x, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Orders, PositionSortTest,
                         ::testing::Values(SortCase{"DownTopLeftRight",
                                                    &game::PositionSort::DownTopLeftRight,
                                                    {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}},
                                           SortCase{"TopDownLeftRight",
                                                    &game::PositionSort::TopDownLeftRight,
                                                    {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}}),
                         [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(PositionSortComparisonTest, IsThreeWay) {
    engine::Scene scene;
    auto& low = scene.CreateGameObject("Low").AddComponent<game::GridNode>();
    auto& high = scene.CreateGameObject("High").AddComponent<game::GridNode>();
    high.SetPosition({0, 1});
    // Negative puts the first cell earlier: from the bottom up the low cell leads, and from the
    // top down the same pair gives 1.
    EXPECT_EQ(game::PositionSort::DownTopLeftRight(low, high), -1);
    EXPECT_EQ(game::PositionSort::DownTopLeftRight(high, low), 1);
    // A cell compared with itself must give 0, or the order would be inconsistent.
    EXPECT_EQ(game::PositionSort::DownTopLeftRight(low, low), 0);
    EXPECT_EQ(game::PositionSort::TopDownLeftRight(low, high), 1);
}

}  // namespace
