/*
 * Checks that TransitionInputLock blocks input by disabling the event system, either for 0.2 s or
 * until it is unlocked, and that a lock already in force wins over a later one.
 */
#include "game/ui/fitting/TransitionInputLock.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::TransitionInputLock;

class TransitionInputLockTest : public UiFixture {
protected:
    TransitionInputLockTest() {
        engine::GameObject& object = scene.CreateGameObject("EventSystem");
        dispatcher = &object.AddComponent<engine::EventSystem>();
        lock = &object.AddComponent<TransitionInputLock>();
    }

    engine::EventSystem* dispatcher = nullptr;
    TransitionInputLock* lock = nullptr;
};

TEST_F(TransitionInputLockTest, ALockInForceIsNeitherExtendedNorRestarted) {
    lock->LockForTime();
    EXPECT_FALSE(dispatcher->enabled());
    RunFor(0.1);
    lock->LockForTime();
    // This makes 0.18 s since the first lock, and the next step passes 0.2 s. Had the second call
    // restarted the wait, input would stay off until 0.3 s.
    RunFor(0.08);
    EXPECT_FALSE(dispatcher->enabled());
    RunFor(0.02);
    EXPECT_TRUE(dispatcher->enabled()) << "0.2 s after the first lock";
    lock->LockForTime();
    EXPECT_FALSE(dispatcher->enabled()) << "the timed unlock frees the lock for the next press";
}

TEST_F(TransitionInputLockTest, AnOpenEndedLockHoldsUntilUnlocked) {
    lock->Lock();
    lock->LockForTime();
    // Far longer than a timed lock lasts, so the timed call must not have put an end to the open
    // one.
    RunFor(1);
    EXPECT_FALSE(dispatcher->enabled());
    lock->Unlock();
    EXPECT_TRUE(dispatcher->enabled());
    lock->Unlock();
    EXPECT_TRUE(dispatcher->enabled());
}

TEST_F(TransitionInputLockTest, ASecondLockDestroysItsOwnObject) {
    engine::GameObject& second = scene.CreateGameObject("EventSystem2");
    second.AddComponent<engine::EventSystem>();
    // The component wakes as it is added, finds another lock in place and destroys the object it
    // sits on.
    second.AddComponent<TransitionInputLock>();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(TransitionInputLock::instance(), lock);
}

}  // namespace
