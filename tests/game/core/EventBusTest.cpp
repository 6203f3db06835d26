#include "game/core/EventBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/Message.h"

using namespace game;

namespace {

using Journal = std::vector<std::string>;

// Writes what it hears to a shared journal, then runs an optional follow-up inside the delivery.
struct Probe {
    std::string tag;
    Journal* journal;
    std::function<void()> then = [] {};

    void Hear() { Note(""); }
    void HearToo() { Note(".too"); }
    void HearInt(int value) { Note(":" + std::to_string(value)); }
    void HearPair(int a, int b) { Note(":" + std::to_string(a) + "," + std::to_string(b)); }
    void HearStates(GameState state, GameState previous) { Note(":" + ToString(state) + "<" + ToString(previous)); }
    void HearText(const std::string& text) { Note(":" + text); }

private:
    void Note(const std::string& what) {
        journal->push_back(tag + what);
        then();
    }
};

struct Cell {};

void ExpectMentions(const std::string& message, std::initializer_list<std::string> parts) {
    for (const std::string& part : parts)
        EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
}

}  // namespace

CHAINUP_EVENT_TYPE_NAME(Cell, "Cell");

namespace {

// Every test run publishes on names of its own, so what one test leaves subscribed is never heard
// again, even when tests repeat.
class EventBusTest : public ::testing::Test {
protected:
    void TearDown() override { EventBus::SetMode(EventBus::Mode::ListenersNotRequired); }

    std::string Event(const std::string& suffix = "") const { return prefix + suffix; }

    static inline int runs = 0;
    const std::string prefix = std::string("EventBusTest.") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "#" +
                               std::to_string(++runs);

    Journal journal;
    Probe a{"a", &journal};
    Probe b{"b", &journal};
    Probe c{"c", &journal};
};

TEST_F(EventBusTest, DeliversInSubscriptionOrderAndRunsADoubleSubscriptionTwice) {
    const std::string event = Event();
    EventBus::Subscribe(event, &b, &Probe::HearPair);
    EventBus::Subscribe(event, &a, &Probe::HearPair);
    EventBus::Subscribe(event, &b, &Probe::HearPair);

    EventBus::Publish(event, 120, 500);

    EXPECT_EQ(journal, (Journal{"b:120,500", "a:120,500", "b:120,500"}));
    EXPECT_EQ(EventBus::ListenerCount(event), 3u);
}

TEST_F(EventBusTest, PassesArgumentsToConstReferenceParameters) {
    const std::string event = Event();
    EventBus::Subscribe(event, &a, &Probe::HearText);

    EventBus::Publish(event, std::string("hello"));

    EXPECT_EQ(journal, (Journal{"a:hello"}));
}

TEST_F(EventBusTest, APublishInsideAListenerIsDeliveredAtOnceBeforeTheRemainingListeners) {
    const std::string taps = Event(".taps"), states = Event(".states"), score = Event(".score");
    Probe loser{"lose", &journal, [&] {
                    EventBus::Publish(states, GameState::GameOverLose, GameState::Gameplay);
                    EventBus::Publish(score, 0, 500);
                }};
    EventBus::Subscribe(taps, &loser, &Probe::HearInt);
    EventBus::Subscribe(taps, &a, &Probe::HearInt);
    EventBus::Subscribe(states, &b, &Probe::HearStates);
    EventBus::Subscribe(score, &c, &Probe::HearPair);

    EventBus::Publish(taps, 0);

    EXPECT_EQ(journal, (Journal{"lose:0", "b:GameOverLose<Gameplay", "c:0,500", "a:0"}));
}

TEST_F(EventBusTest, AListenerThatLeavesDuringADeliveryStillLetsTheSnapshotFinish) {
    const std::string event = Event();
    // Like the tutorial: it disables itself while hearing the state change.
    Probe tutorial{"tutorial", &journal, [&] { EventBus::Unsubscribe(event, &tutorial, &Probe::HearStates); }};
    EventBus::Subscribe(event, &a, &Probe::HearStates);
    EventBus::Subscribe(event, &tutorial, &Probe::HearStates);
    EventBus::Subscribe(event, &b, &Probe::HearStates);

    EventBus::Publish(event, GameState::Gameplay, GameState::PreGameplay);
    EventBus::Publish(event, GameState::GameOverLose, GameState::Gameplay);

    EXPECT_EQ(journal, (Journal{"a:Gameplay<PreGameplay", "tutorial:Gameplay<PreGameplay", "b:Gameplay<PreGameplay",
                                "a:GameOverLose<Gameplay", "b:GameOverLose<Gameplay"}));
}

TEST_F(EventBusTest, ChangesMadeDuringADeliveryTakeEffectFromTheNextPublish) {
    const std::string event = Event();
    // The first listener removes every other one, deleting the entry, and brings in a newcomer.
    a.then = [&] {
        EventBus::Unsubscribe(event, &a, &Probe::Hear);
        EventBus::Unsubscribe(event, &b, &Probe::Hear);
        EventBus::Subscribe(event, &c, &Probe::Hear);
    };
    EventBus::Subscribe(event, &a, &Probe::Hear);
    EventBus::Subscribe(event, &b, &Probe::Hear);

    EventBus::Publish(event);
    EXPECT_EQ(journal, (Journal{"a", "b"}));

    EventBus::Publish(event);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
}

TEST_F(EventBusTest, AFailingListenerStopsTheDeliveryAndReachesThePublisher) {
    const std::string event = Event();
    a.then = [] { throw std::runtime_error("listener failed"); };
    EventBus::Subscribe(event, &a, &Probe::HearInt);
    EventBus::Subscribe(event, &b, &Probe::HearInt);

    EXPECT_THROW(EventBus::Publish(event, 1), std::runtime_error);

    EXPECT_EQ(journal, (Journal{"a:1"}));
}

TEST_F(EventBusTest, PublishingWithoutListenersDoesNothingByDefault) {
    const std::string unheard = Event();
    ASSERT_EQ(EventBus::ListenerCount(unheard), 0u);

    EXPECT_NO_THROW(EventBus::Publish(unheard, true));
    EXPECT_NO_THROW(EventBus::Publish(Event()));
}

TEST_F(EventBusTest, RequiredModeRefusesAPublishWithoutListenersAndStillDelivers) {
    const std::string heard = Event(".heard"), unheard = Event(".unheard");
    EventBus::SetMode(EventBus::Mode::ListenersRequired);
    EventBus::Subscribe(heard, &a, &Probe::Hear);

    try {
        EventBus::Publish(unheard, true);
        FAIL() << "expected a BroadcastError";
    } catch (const BroadcastError& error) {
        ExpectMentions(error.what(), {unheard});
    }
    EventBus::Publish(heard);

    EXPECT_EQ(journal, (Journal{"a"}));
}

TEST_F(EventBusTest, AHandlerBuiltAfreshRemovesTheEarlierSubscriptionAndTheEmptyEntry) {
    const std::string event = Event();
    EventBus::Subscribe(event, &a, &Probe::HearInt);

    EventBus::Unsubscribe(event, &a, &Probe::HearInt);

    EXPECT_EQ(EventBus::ListenerCount(event), 0u);
    // The entry is gone, so a listener of another signature is welcome now.
    EXPECT_NO_THROW(EventBus::Subscribe(event, &a, &Probe::Hear));
}

TEST_F(EventBusTest, UnsubscribeRemovesTheMostRecentlyAddedEqualListener) {
    const std::string event = Event();
    EventBus::Subscribe(event, &a, &Probe::Hear);
    EventBus::Subscribe(event, &b, &Probe::Hear);
    EventBus::Subscribe(event, &a, &Probe::Hear);

    EventBus::Unsubscribe(event, &a, &Probe::Hear);
    EventBus::Publish(event);

    EXPECT_EQ(journal, (Journal{"a", "b"}));
}

TEST_F(EventBusTest, UnsubscribingAListenerThatIsNotThereChangesNothing) {
    const std::string event = Event();
    EventBus::Subscribe(event, &a, &Probe::Hear);

    EventBus::Unsubscribe(event, &b, &Probe::Hear);     // another object
    EventBus::Unsubscribe(event, &a, &Probe::HearToo);  // another member function
    EventBus::Publish(event);

    EXPECT_EQ(journal, (Journal{"a"}));
}

TEST_F(EventBusTest, AComponentEnabledDisabledAndEnabledAgainHearsOncePerPublish) {
    const std::string event = Event();
    EventBus::Subscribe(event, &a, &Probe::HearInt);
    EventBus::Unsubscribe(event, &a, &Probe::HearInt);
    EventBus::Subscribe(event, &a, &Probe::HearInt);

    EventBus::Publish(event, 4);

    EXPECT_EQ(journal, (Journal{"a:4"}));
}

TEST_F(EventBusTest, SubscribingADifferentSignatureFailsNamingBothAndLeavesTheListeners) {
    const std::string event = Event();
    EventBus::Subscribe(event, &a, &Probe::HearPair);

    try {
        EventBus::Subscribe(event, &b, &Probe::HearInt);
        FAIL() << "expected a ListenerError";
    } catch (const ListenerError& error) {
        ExpectMentions(error.what(), {event, "void(int, int)", "void(int)"});
    }
    EventBus::Publish(event, 1, 2);

    EXPECT_EQ(journal, (Journal{"a:1,2"}));
    EXPECT_EQ(EventBus::ListenerCount(event), 1u);
}

TEST_F(EventBusTest, UnsubscribeFailsWithoutAnEntryOrWithAnotherSignature) {
    const std::string event = Event(), empty = Event(".empty");
    EventBus::Subscribe(event, &a, &Probe::HearPair);

    EXPECT_THROW(EventBus::Unsubscribe(empty, &a, &Probe::HearPair), ListenerError);
    try {
        EventBus::Unsubscribe(event, &a, &Probe::HearInt);
        FAIL() << "expected a ListenerError";
    } catch (const ListenerError& error) {
        ExpectMentions(error.what(), {event, "void(int, int)", "void(int)"});
    }

    EXPECT_EQ(EventBus::ListenerCount(event), 1u);
}

TEST_F(EventBusTest, APublishWithOtherArgumentTypesFailsAndNoListenerRuns) {
    const std::string pair = Event(".pair"), states = Event(".states");
    EventBus::Subscribe(pair, &a, &Probe::HearPair);
    EventBus::Subscribe(states, &b, &Probe::HearStates);

    EXPECT_THROW(EventBus::Publish(pair, 1), BroadcastError);
    EXPECT_THROW(EventBus::Publish(pair, 1, 2.0f), BroadcastError);
    EXPECT_THROW(EventBus::Publish(pair), BroadcastError);
    // An int is not a GameState, even when its value is one.
    EXPECT_THROW(EventBus::Publish(states, 4, 3), BroadcastError);

    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, BroadcastErrorNamesTheEventAndBothSignatures) {
    const std::string event = Event();
    EventBus::Subscribe(event, &a, &Probe::HearStates);

    try {
        EventBus::Publish(event, GameState::Gameplay, engine::Vector3{});
        FAIL() << "expected a BroadcastError";
    } catch (const BroadcastError& error) {
        ExpectMentions(error.what(), {event, "void(GameState, GameState)", "void(GameState, Vector3)"});
    }
}

TEST(EventTypeNameTest, NamesRegisteredTypesTheirPointersAndFallsBackToTheTypeidName) {
    EXPECT_EQ(EventTypeName<int>::Name(), "int");
    EXPECT_EQ(EventTypeName<bool>::Name(), "bool");
    EXPECT_EQ(EventTypeName<float>::Name(), "float");
    EXPECT_EQ(EventTypeName<std::string>::Name(), "string");
    EXPECT_EQ(EventTypeName<engine::Vector3>::Name(), "Vector3");
    EXPECT_EQ(EventTypeName<GameState>::Name(), "GameState");
    EXPECT_EQ(EventTypeName<Cell*>::Name(), "Cell*");
    EXPECT_EQ(EventTypeName<double>::Name(), typeid(double).name());
}

}  // namespace
