/*
 * Feeds scripted touch steps to a WebTouchFilter and compares what comes out of each step with a
 * list. One finger at a time plays the left mouse button: the first to go down holds it until it
 * ends or is cancelled, and other fingers are silent meanwhile.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/backends/web/WebTouchFilter.h"

namespace engine {
namespace {

using Phase = WebTouchFilter::Phase;
using Kind = InputEvent::Kind;

struct Step {
    Phase phase;
    long finger;
};

// What the game hears of a touch step: the event's kind and, for a button, whether it is down.
struct Heard {
    Kind kind;
    bool down;
    bool operator==(const Heard&) const = default;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    // One entry for each step, in the same order; nullopt stands for a step that yields no event.
    std::vector<std::optional<Heard>> heard;
};

class WebTouchFilterTest : public testing::TestWithParam<Case> {};

TEST_P(WebTouchFilterTest, HearsOnlyTheFirstFingerAsTheLeftButton) {
    WebTouchFilter filter;
    std::vector<std::optional<Heard>> heard;
    for (const Step& step : GetParam().steps) {
        const auto event = filter.Filter(step.phase, step.finger, {3, 4});
        if (event) {
            EXPECT_EQ(event->position.x, 3);
            EXPECT_EQ(event->position.y, 4);
            EXPECT_EQ(event->button, 0);
            heard.push_back(Heard{event->kind, event->down});
        } else {
            // Silence is recorded too, so that entry n still belongs to step n.
            heard.push_back(std::nullopt);
        }
    }
    EXPECT_EQ(heard, GetParam().heard);
    // Each script must leave no finger held, whether the last one ended, was cancelled or never
    // started.
    EXPECT_FALSE(filter.tracking());
}

const Heard kPress{Kind::MouseButton, true}, kRelease{Kind::MouseButton, false}, kMove{Kind::MouseMove, false};

// In FirstLiftsBeforeSecond, finger 2 goes down while 1 is held and is not promoted when 1 lifts,
// so its later move and end stay unheard. A cancel yields no event and frees the filter, so finger
// 6 can press after finger 5 is cancelled.
INSTANTIATE_TEST_SUITE_P(
    Touches, WebTouchFilterTest,
    testing::Values(
        Case{"OneFinger", {{Phase::Start, 7}, {Phase::Move, 7}, {Phase::End, 7}}, {kPress, kMove, kRelease}},
        Case{"SecondFingerIgnored",
             {{Phase::Start, 1}, {Phase::Start, 2}, {Phase::End, 2}, {Phase::End, 1}},
             {kPress, std::nullopt, std::nullopt, kRelease}},
        Case{"FirstLiftsBeforeSecond",
             {{Phase::Start, 1}, {Phase::Start, 2}, {Phase::End, 1}, {Phase::Move, 2}, {Phase::End, 2}},
             {kPress, std::nullopt, kRelease, std::nullopt, std::nullopt}},
        Case{"CancelledNeverReleases",
             {{Phase::Start, 5}, {Phase::Cancel, 5}, {Phase::End, 5}},
             {kPress, std::nullopt, std::nullopt}},
        Case{"NextTouchAfterACancel",
             {{Phase::Start, 5}, {Phase::Cancel, 5}, {Phase::Start, 6}, {Phase::End, 6}},
             {kPress, std::nullopt, kPress, kRelease}},
        Case{"StrayEndsUnheard", {{Phase::End, 3}, {Phase::Move, 3}}, {std::nullopt, std::nullopt}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
