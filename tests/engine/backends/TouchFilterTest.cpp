/*
 * Feeds sequences of touch steps to a TouchFilter and compares what comes out with the expected
 * mouse events. The first finger down is tracked and becomes button 0; steps of other fingers give
 * nothing until it lifts or is cancelled. Each case uses a new filter, so no tracked finger
 * carries over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/backends/TouchFilter.h"

namespace engine {
namespace {

using Phase = TouchFilter::Phase;
using Kind = InputEvent::Kind;

struct Step {
    Phase phase;
    long finger;
};

// What the game hears of a touch step: the event's kind and, for a button, whether it is down
// or its press was cancelled.
struct Heard {
    Kind kind;
    bool down;
    bool cancelled = false;
    bool operator==(const Heard&) const = default;
};

struct Case {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::vector<Step> steps;
    // Holds one entry for each step, with nullopt where the filter must stay silent, so an event
    // at the wrong step fails too.
    std::vector<std::optional<Heard>> heard;
};

class TouchFilterTest : public testing::TestWithParam<Case> {};

TEST_P(TouchFilterTest, HearsOnlyTheFirstFingerAsTheLeftButton) {
    TouchFilter filter;
    std::vector<std::optional<Heard>> heard;
    for (const Step& step : GetParam().steps) {
        // Position and time are the same for every step, as they only need to come through
        // unchanged.
        const auto event = filter.Filter(step.phase, step.finger, {3, 4}, 12.5);
        if (event) {
            EXPECT_EQ(event->position.x, 3);
            EXPECT_EQ(event->position.y, 4);
            EXPECT_EQ(event->button, 0);
            EXPECT_EQ(event->time, 12.5);
            heard.push_back(Heard{event->kind, event->down, event->cancelled});
        } else {
            heard.push_back(std::nullopt);
        }
    }
    EXPECT_EQ(heard, GetParam().heard);
    // Every case ends with the tracked finger lifted or cancelled, or with none ever tracked.
    EXPECT_FALSE(filter.tracking());
}

// A cancel differs from a release only in its flag; both report the button as up.
const Heard kPress{Kind::MouseButton, true}, kRelease{Kind::MouseButton, false}, kMove{Kind::MouseMove, false},
    kCancel{Kind::MouseButton, false, true};

// In FirstLiftsBeforeSecond, finger 2 went down while finger 1 was tracked, so it is not taken
// over when finger 1 lifts: its move and end stay unheard. A new Start is needed to begin
// tracking.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchFilterTest,
    testing::Values(
        Case{"OneFinger", {{Phase::Start, 7}, {Phase::Move, 7}, {Phase::End, 7}}, {kPress, kMove, kRelease}},
        Case{"SecondFingerIgnored",
             {{Phase::Start, 1}, {Phase::Start, 2}, {Phase::End, 2}, {Phase::End, 1}},
             {kPress, std::nullopt, std::nullopt, kRelease}},
        Case{"FirstLiftsBeforeSecond",
             {{Phase::Start, 1}, {Phase::Start, 2}, {Phase::End, 1}, {Phase::Move, 2}, {Phase::End, 2}},
             {kPress, std::nullopt, kRelease, std::nullopt, std::nullopt}},
        Case{"CancelledEndsWithoutARelease",
             {{Phase::Start, 5}, {Phase::Cancel, 5}, {Phase::End, 5}},
             {kPress, kCancel, std::nullopt}},
        Case{"NextTouchAfterACancel",
             {{Phase::Start, 5}, {Phase::Cancel, 5}, {Phase::Start, 6}, {Phase::End, 6}},
             {kPress, kCancel, kPress, kRelease}},
        Case{"StrayEndsUnheard", {{Phase::End, 3}, {Phase::Move, 3}}, {std::nullopt, std::nullopt}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
