#pragma once
// A map from cell to int that remembers the order in which its keys were added: a merge group
// with each cell's distance from the receiving cell, searched cell first, or the receiving cells
// of a pass with their group sizes. Groups are small, so lookups are linear scans.
#include <cstddef>
#include <utility>
#include <vector>

namespace game {

class GridNode;

class NodeDistanceMap {
public:
    using Entry = std::pair<GridNode*, int>;
    using value_type = Entry;
    using const_iterator = std::vector<Entry>::const_iterator;

    NodeDistanceMap() = default;
    // The map holding only (node, value).
    NodeDistanceMap(GridNode* node, int value);

    // std::invalid_argument when the key is present already.
    void Add(GridNode* node, int value);
    bool Contains(const GridNode* node) const;
    // std::out_of_range when the key is absent.
    int At(const GridNode* node) const;
    // The keys in insertion order, as a copy that stays valid while the map grows.
    std::vector<GridNode*> Keys() const;
    // The greatest value; 0 for an empty map.
    int MaxValue() const;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    const_iterator Find(const GridNode* node) const;

    std::vector<Entry> entries;
};

}  // namespace game
