// The listeners each event declares are the ones the real game scene subscribes: the list in
// game/core/Events.h cannot drift from the code.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;

namespace {

using Names = std::set<std::string_view>;
using ListenersByEvent = std::map<std::string_view, Names>;

template <class... Events>
void AddSubscribed(ListenersByEvent& heard, game::event::EventList<Events...>) {
    (..., [&] {
        for (const std::string_view name : game::EventBus::ListenerNames<Events>()) heard[Events::kName].insert(name);
    }());
}

template <class... Events>
ListenersByEvent Declared(game::event::EventList<Events...>) {
    ListenersByEvent declared;
    (..., declared[Events::kName].insert(std::begin(Events::kListeners), std::end(Events::kListeners)));
    return declared;
}

template <class... Events>
constexpr std::size_t CountOf(game::event::EventList<Events...>) {
    return sizeof...(Events);
}

}  // namespace

// Some listeners are enabled only in the tutorial, others only in a game: the scene is read in both.
TEST(EventListenersTest, TheSceneSubscribesExactlyTheDeclaredListenersOfEveryEvent) {
    ListenersByEvent subscribed;
    {
        GameFixture tutorial;
        AddSubscribed(subscribed, game::event::AllEvents{});
    }
    {
        GameFixture game({.tutorialDone = true});
        AddSubscribed(subscribed, game::event::AllEvents{});
    }
    const ListenersByEvent declared = Declared(game::event::AllEvents{});

    for (const auto& [event, names] : declared) EXPECT_EQ(subscribed[event], names) << event;
    EXPECT_EQ(subscribed.size(), declared.size());
}

TEST(EventListenersTest, EveryEventHasItsOwnName) {
    EXPECT_EQ(Declared(game::event::AllEvents{}).size(), CountOf(game::event::AllEvents{}));
}
