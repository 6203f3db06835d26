/*
 * Subscribes small probes to made-up events and reads from a shared journal who heard what, and in
 * which order. Publishing walks a snapshot of the listeners, and a probe can run a follow-up
 * inside its delivery, which is how nested publishes and changes made halfway are provoked. The
 * bus is static and outlives each test, so the fixture has to clear subscriptions and mode
 * afterwards.
 */
#include "game/core/EventBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameState.h"

using namespace game;

namespace {

struct Ping {
    // The bus quotes this name in its errors.
    static constexpr std::string_view kName = "EventBusTest.Ping";
};

struct Taps {
    static constexpr std::string_view kName = "EventBusTest.Taps";
    int tapsLeft;
};

struct Score {
    static constexpr std::string_view kName = "EventBusTest.Score";
    int score;
    int bestScore;
};

struct StateChange {
    static constexpr std::string_view kName = "EventBusTest.StateChange";
    GameState state;
    GameState previous;
};

struct Text {
    static constexpr std::string_view kName = "EventBusTest.Text";
    std::string text;
};

using Journal = std::vector<std::string>;

// Writes what it hears to a shared journal, then runs an optional follow-up inside the delivery.
struct Probe {
    std::string tag;
    Journal* journal;
    // Does nothing unless a test sets it, so Note can call it without a check.
    std::function<void()> then = [] {};

    void Hear(const Ping&) { Note(""); }
    void HearToo(const Ping&) { Note(".too"); }
    void HearTaps(const Taps& taps) { Note(":" + std::to_string(taps.tapsLeft)); }
    void HearScore(const Score& score) {
        Note(":" + std::to_string(score.score) + "," + std::to_string(score.bestScore));
    }
    void HearState(const StateChange& change) { Note(":" + ToString(change.state) + "<" + ToString(change.previous)); }
    void HearText(const Text& text) { Note(":" + text.text); }

private:
    void Note(const std::string& what) {
        // Written before the follow-up runs, so a listener's own entry stands ahead of whatever
        // its nested publishes add.
        journal->push_back(tag + what);
        then();
    }
};

class EventBusTest : public ::testing::Test {
protected:
    // What a test leaves subscribed is removed, so the next test starts on an empty bus.
    void TearDown() override {
        // The mode is shared by all tests in the process; left on required, it would make later
        // publishes throw.
        EventBus::SetMode(EventBus::Mode::ListenersNotRequired);
        for (Probe* probe : {&a, &b, &c, &d}) {
            Drop<&Probe::Hear>(*probe);
            Drop<&Probe::HearToo>(*probe);
            Drop<&Probe::HearTaps>(*probe);
            Drop<&Probe::HearScore>(*probe);
            Drop<&Probe::HearState>(*probe);
            Drop<&Probe::HearText>(*probe);
        }
    }

    // Removes one probe's subscriptions to one method; the event type is deduced from the method's
    // parameter.
    template <auto Method>
    static void Drop(Probe& probe) {
        using Event = decltype(EventOf(Method));
        // Unsubscribing from an event without listeners throws, so the count is checked before
        // each pass. Several passes are needed for a probe subscribed twice. The limit of four
        // ends the loop when the remaining listeners belong to other probes, as such a call
        // removes nothing and the count would stay above zero.
        for (int i = 0; i < 4 && EventBus::ListenerCount<Event>() > 0; ++i) EventBus::Unsubscribe<Method>(&probe);
    }

    // Used in decltype alone, so it needs no body.
    template <class Event>
    static Event EventOf(void (Probe::*)(const Event&));

    Journal journal;
    Probe a{"a", &journal};
    Probe b{"b", &journal};
    Probe c{"c", &journal};
    Probe d{"d", &journal};
};

TEST_F(EventBusTest, DeliversTheValueInSubscriptionOrderAndRunsADoubleSubscriptionTwice) {
    EventBus::Subscribe<&Probe::HearScore>(&b);
    EventBus::Subscribe<&Probe::HearScore>(&a);
    EventBus::Subscribe<&Probe::HearScore>(&b);
    EventBus::Subscribe<&Probe::HearText>(&c);

    EventBus::Publish(Score{120, 500});
    EventBus::Publish(Text{"hello"});

    // The second subscription of b is kept apart and has its own place after a; the text event
    // reaches its own listener only.
    EXPECT_EQ(journal, (Journal{"b:120,500", "a:120,500", "b:120,500", "c:hello"}));
    EXPECT_EQ(EventBus::ListenerCount<Score>(), 3u);
}

TEST_F(EventBusTest, NamesEachListenerByClassAndMethodInSubscriptionOrder) {
    EventBus::Subscribe<&Probe::HearToo>(&a);
    EventBus::Subscribe<&Probe::Hear>(&b);

    // The names carry no object, so two probes subscribed with the same method would look alike
    // here.
    EXPECT_EQ(EventBus::ListenerNames<Ping>(), (std::vector<std::string_view>{"Probe::HearToo", "Probe::Hear"}));
    EXPECT_TRUE(EventBus::ListenerNames<Taps>().empty());
}

TEST_F(EventBusTest, APublishInsideAListenerIsDeliveredAtOnceBeforeTheRemainingListeners) {
    d.tag = "lose";
    d.then = [] {
        EventBus::Publish(StateChange{GameState::GameOverLose, GameState::Gameplay});
        EventBus::Publish(Score{0, 500});
    };
    EventBus::Subscribe<&Probe::HearTaps>(&d);
    EventBus::Subscribe<&Probe::HearTaps>(&a);
    EventBus::Subscribe<&Probe::HearState>(&b);
    EventBus::Subscribe<&Probe::HearScore>(&c);

    // The nested state change and score are delivered in full before this publish goes on to a. By
    // then a hears of zero taps after the game is already lost.
    EventBus::Publish(Taps{0});

    EXPECT_EQ(journal, (Journal{"lose:0", "b:GameOverLose<Gameplay", "c:0,500", "a:0"}));
}

TEST_F(EventBusTest, AListenerThatLeavesDuringADeliveryStillLetsTheSnapshotFinish) {
    // Like the tutorial: it disables itself while hearing the state change.
    d.tag = "tutorial";
    d.then = [&] { EventBus::Unsubscribe<&Probe::HearState>(&d); };
    EventBus::Subscribe<&Probe::HearState>(&a);
    EventBus::Subscribe<&Probe::HearState>(&d);
    EventBus::Subscribe<&Probe::HearState>(&b);

    EventBus::Publish(StateChange{GameState::Gameplay, GameState::PreGameplay});
    // The second publish takes a new snapshot, from which the tutorial is gone.
    EventBus::Publish(StateChange{GameState::GameOverLose, GameState::Gameplay});

    EXPECT_EQ(journal, (Journal{"a:Gameplay<PreGameplay", "tutorial:Gameplay<PreGameplay", "b:Gameplay<PreGameplay",
                                "a:GameOverLose<Gameplay", "b:GameOverLose<Gameplay"}));
}

TEST_F(EventBusTest, ChangesMadeDuringADeliveryTakeEffectFromTheNextPublish) {
    // The first listener removes every other one and brings in a newcomer.
    a.then = [&] {
        EventBus::Unsubscribe<&Probe::Hear>(&a);
        EventBus::Unsubscribe<&Probe::Hear>(&b);
        EventBus::Subscribe<&Probe::Hear>(&c);
    };
    EventBus::Subscribe<&Probe::Hear>(&a);
    EventBus::Subscribe<&Probe::Hear>(&b);

    EventBus::Publish(Ping{});
    // b still hears this one although it was removed before its turn, and c does not although it
    // was added. An object must therefore stay alive until a delivery that includes it is over.
    EXPECT_EQ(journal, (Journal{"a", "b"}));

    EventBus::Publish(Ping{});
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
}

TEST_F(EventBusTest, AFailingListenerStopsTheDeliveryAndReachesThePublisher) {
    a.then = [] { throw std::runtime_error("listener failed"); };
    EventBus::Subscribe<&Probe::HearTaps>(&a);
    EventBus::Subscribe<&Probe::HearTaps>(&b);

    // The exception passes through the bus to the caller, and the listeners after the failing one
    // are skipped.
    EXPECT_THROW(EventBus::Publish(Taps{1}), std::runtime_error);

    EXPECT_EQ(journal, (Journal{"a:1"}));
}

TEST_F(EventBusTest, PublishingWithoutListenersDoesNothingByDefault) {
    ASSERT_EQ(EventBus::ListenerCount<Taps>(), 0u);

    EXPECT_NO_THROW(EventBus::Publish(Taps{3}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, RequiredModeRefusesAPublishWithoutListenersNamingTheEventAndStillDelivers) {
    EventBus::SetMode(EventBus::Mode::ListenersRequired);
    // Gives Ping a listener but leaves Taps without one: the mode is judged per event, not for the
    // bus as a whole.
    EventBus::Subscribe<&Probe::Hear>(&a);

    try {
        EventBus::Publish(Taps{3});
        FAIL() << "expected a BroadcastError";
    } catch (const BroadcastError& error) {
        EXPECT_NE(std::string(error.what()).find("\"EventBusTest.Taps\""), std::string::npos) << error.what();
    }
    EventBus::Publish(Ping{});

    EXPECT_EQ(journal, (Journal{"a"}));
}

TEST_F(EventBusTest, UnsubscribeRemovesTheMostRecentlyAddedEqualListener) {
    EventBus::Subscribe<&Probe::Hear>(&a);
    EventBus::Subscribe<&Probe::Hear>(&b);
    EventBus::Subscribe<&Probe::Hear>(&a);

    EventBus::Unsubscribe<&Probe::Hear>(&a);
    EventBus::Publish(Ping{});

    // Removing the older entry of a would have left b, a.
    EXPECT_EQ(journal, (Journal{"a", "b"}));
}

TEST_F(EventBusTest, UnsubscribingAListenerThatIsNotThereChangesNothing) {
    EventBus::Subscribe<&Probe::Hear>(&a);

    // The event keeps a listener throughout, so a request that matches none is silently ignored;
    // with no listener at all it would throw.
    EventBus::Unsubscribe<&Probe::Hear>(&b);     // another object
    EventBus::Unsubscribe<&Probe::HearToo>(&a);  // another member function
    EventBus::Publish(Ping{});

    EXPECT_EQ(journal, (Journal{"a"}));
}

TEST_F(EventBusTest, AComponentEnabledDisabledAndEnabledAgainHearsOncePerPublish) {
    EventBus::Subscribe<&Probe::HearTaps>(&a);
    EventBus::Unsubscribe<&Probe::HearTaps>(&a);
    EventBus::Subscribe<&Probe::HearTaps>(&a);

    EventBus::Publish(Taps{4});

    // One entry: unsubscribing leaves no trace that a later subscription could double.
    EXPECT_EQ(journal, (Journal{"a:4"}));
}

TEST_F(EventBusTest, UnsubscribingFromAnEventNobodyHearsFailsNamingIt) {
    try {
        // Nobody hears this event, which is an error even though an unmatched listener elsewhere
        // is not; teardown code has to check the count first.
        EventBus::Unsubscribe<&Probe::HearText>(&a);
        FAIL() << "expected a ListenerError";
    } catch (const ListenerError& error) {
        EXPECT_NE(std::string(error.what()).find("\"EventBusTest.Text\""), std::string::npos) << error.what();
    }
}

}  // namespace
