#pragma once
// Reads a turn's story from the front, one event at a time, for a player that animates it in
// steps spread over many frames. A step takes the events it plays and leaves the rest; one that
// finds another event than the story must hold there has drifted from the rules, which is a fault
// of the player, reported as std::logic_error.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "game/rules/Story.h"

namespace game::rules {

class StoryReader {
public:
    explicit StoryReader(const Story& story) : story(&story) {}

    // Back to the story's first event (a new turn was told).
    void Rewind() { next = 0; }

    // The next event when it is of that kind, taken; none otherwise.
    const StoryEvent* Take(StoryKind kind) {
        if (next == story->Size() || (*story)[next].kind != kind) return nullptr;
        return &(*story)[next++];
    }
    // The next event, which must be of that kind.
    const StoryEvent& Require(StoryKind kind) {
        if (const StoryEvent* event = Take(kind)) return *event;
        throw std::logic_error("the turn's story holds no event of kind " + std::to_string(static_cast<int>(kind)) +
                               " at " + std::to_string(next));
    }
    bool NextIs(StoryKind kind) const { return next < story->Size() && (*story)[next].kind == kind; }

private:
    const Story* story;
    std::size_t next = 0;
};

}  // namespace game::rules
