/*
 * Stores cell and value pairs in one vector in insertion order, with Add, Contains and At sharing
 * the linear search in Find.
 */
#include "game/merge/NodeDistanceMap.h"

#include <algorithm>
#include <stdexcept>

namespace game {

NodeDistanceMap::NodeDistanceMap(GridNode* node, int value) { Add(node, value); }

NodeDistanceMap::const_iterator NodeDistanceMap::Find(const GridNode* node) const {
    return std::find_if(entries.begin(), entries.end(), [node](const Entry& entry) { return entry.first == node; });
}

void NodeDistanceMap::Add(GridNode* node, int value) {
    // Refusing a duplicate keeps one entry per cell, so the first match in Find is the sole match.
    if (Contains(node)) throw std::invalid_argument("NodeDistanceMap::Add: the cell is a key already");
    entries.emplace_back(node, value);
}

bool NodeDistanceMap::Contains(const GridNode* node) const { return Find(node) != entries.end(); }

int NodeDistanceMap::At(const GridNode* node) const {
    const auto found = Find(node);
    if (found == entries.end()) throw std::out_of_range("NodeDistanceMap::At: the cell is not a key");
    return found->second;
}

std::vector<GridNode*> NodeDistanceMap::Keys() const {
    std::vector<GridNode*> keys;
    keys.reserve(entries.size());
    for (const Entry& entry : entries) keys.push_back(entry.first);
    return keys;
}

int NodeDistanceMap::MaxValue() const {
    // Starting from 0 covers the empty map, but also hides negative values: -3 and -1 give 0,
    // while 0, 1 and 2 give 2.
    int greatest = 0;
    for (const Entry& entry : entries) greatest = std::max(greatest, entry.second);
    return greatest;
}

}  // namespace game
