/*
 * Checks a map from grid nodes to int distances whose order is that of insertion, not of the
 * values. Each test builds a map from a first key and value, adds to it and reads it back by key
 * list, iteration or lookup.
 */
#include "game/merge/NodeDistanceMap.h"

#include <cstdint>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using game::GridNode;
using game::NodeDistanceMap;
using ::testing::ElementsAre;
using ::testing::Pair;

// Only the addresses matter to the map.
GridNode* Cell(int index) { return reinterpret_cast<GridNode*>(static_cast<std::uintptr_t>(0x1000 + 8 * index)); }

TEST(NodeDistanceMapTest, KeepsInsertionOrderWhateverTheValues) {
    NodeDistanceMap map(Cell(3), 0);
    map.Add(Cell(1), 2);
    map.Add(Cell(2), 1);

    EXPECT_THAT(map.Keys(), ElementsAre(Cell(3), Cell(1), Cell(2)));
    EXPECT_THAT(map, ElementsAre(Pair(Cell(3), 0), Pair(Cell(1), 2), Pair(Cell(2), 1)));
    EXPECT_EQ(map.At(Cell(1)), 2);
    EXPECT_TRUE(map.Contains(Cell(2)));
    EXPECT_FALSE(map.Contains(Cell(4)));
    EXPECT_EQ(map.MaxValue(), 2);
}

TEST(NodeDistanceMapTest, KeysAreASnapshot) {
    NodeDistanceMap map(Cell(0), 0);
    const auto keys = map.Keys();
    map.Add(Cell(1), 1);
    EXPECT_THAT(keys, ElementsAre(Cell(0)));
    EXPECT_EQ(map.size(), 2u);
}

TEST(NodeDistanceMapTest, MisuseIsReported) {
    NodeDistanceMap map(Cell(0), 0);
    // A duplicate key throws and leaves the first value, 0, in place, so a caller can't overwrite
    // a distance through Add.
    EXPECT_THROW(map.Add(Cell(0), 1), std::invalid_argument);
    EXPECT_EQ(map.At(Cell(0)), 0);
    EXPECT_THROW(map.At(Cell(1)), std::out_of_range);
    // A default-constructed map answers 0 here instead of throwing.
    EXPECT_EQ(NodeDistanceMap{}.MaxValue(), 0);
}

}  // namespace
