/*
 * Turns events from the game's EventBus into lines of text. The constructor subscribes one handler
 * per event and the destructor removes the same set, so an EventLog records only while it lives.
 * Each handler appends a single line: its own method name, then the values a test may want to
 * compare, separated by spaces. Tests compare these lines as exact text, so a change of wording or
 * field order here changes what they must expect.
 */
#include "tests/support/EventLog.h"

#include <sstream>

#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"

namespace testing_support {

namespace {
// Writes x and y but leaves out z. Default stream formatting drops trailing zeros, so x = 2 and y
// = 1.5 give "(2, 1.5)".
std::string Text(const engine::Vector3& v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ')';
    return out.str();
}
}  // namespace

using game::EventBus;

// The bus is handed this object's address, so the log has to stay where it was built, and a
// handler added here needs its counterpart in the destructor.
EventLog::EventLog() {
    EventBus::Subscribe<&EventLog::OnClick>(this);
    EventBus::Subscribe<&EventLog::OnTapUpdate>(this);
    EventBus::Subscribe<&EventLog::OnGridUpdate>(this);
    EventBus::Subscribe<&EventLog::DisableInput>(this);
    EventBus::Subscribe<&EventLog::EnableInput>(this);
    EventBus::Subscribe<&EventLog::OnMergeComplete>(this);
    EventBus::Subscribe<&EventLog::OnCombo>(this);
    EventBus::Subscribe<&EventLog::OnEndSequence>(this);
    EventBus::Subscribe<&EventLog::OnScoreChanged>(this);
    EventBus::Subscribe<&EventLog::OnNewBiggestNumber>(this);
    EventBus::Subscribe<&EventLog::PreGameStateChange>(this);
    EventBus::Subscribe<&EventLog::PostGameStateChange>(this);
    EventBus::Subscribe<&EventLog::OnFirstTutorialDone>(this);
    EventBus::Subscribe<&EventLog::OnSecondTutorialDone>(this);
}

// Mirrors the constructor's list one for one, so that no subscription is left pointing at a
// destroyed log.
EventLog::~EventLog() {
    EventBus::Unsubscribe<&EventLog::OnClick>(this);
    EventBus::Unsubscribe<&EventLog::OnTapUpdate>(this);
    EventBus::Unsubscribe<&EventLog::OnGridUpdate>(this);
    EventBus::Unsubscribe<&EventLog::DisableInput>(this);
    EventBus::Unsubscribe<&EventLog::EnableInput>(this);
    EventBus::Unsubscribe<&EventLog::OnMergeComplete>(this);
    EventBus::Unsubscribe<&EventLog::OnCombo>(this);
    EventBus::Unsubscribe<&EventLog::OnEndSequence>(this);
    EventBus::Unsubscribe<&EventLog::OnScoreChanged>(this);
    EventBus::Unsubscribe<&EventLog::OnNewBiggestNumber>(this);
    EventBus::Unsubscribe<&EventLog::PreGameStateChange>(this);
    EventBus::Unsubscribe<&EventLog::PostGameStateChange>(this);
    EventBus::Unsubscribe<&EventLog::OnFirstTutorialDone>(this);
    EventBus::Unsubscribe<&EventLog::OnSecondTutorialDone>(this);
}

std::vector<std::string> EventLog::Only(const std::string& event) const {
    std::vector<std::string> found;
    // A line matches when it equals the text or continues it after a space. "OnCombo 3" therefore
    // finds "OnCombo 3 (1, 2)" but not "OnCombo 31 (1, 2)", and an event without values, such as
    // "EnableInput", matches by equality.
    for (const auto& line : lines)
        if (line == event || line.rfind(event + " ", 0) == 0) found.push_back(line);
    return found;
}

void EventLog::OnClick(const game::event::Click& click) {
    lines.push_back(click.hit.collider ? "OnClick hit" : "OnClick miss");
}
void EventLog::OnTapUpdate(const game::event::TapsChanged& taps) {
    lines.push_back("OnTapUpdate " + std::to_string(taps.tapsLeft));
}
// TapAccepted carries tapsLeft just as TapsChanged does, so only the leading name tells the two
// kinds of line apart.
void EventLog::OnGridUpdate(const game::event::TapAccepted& tap) {
    lines.push_back("OnGridUpdate " + std::to_string(tap.tapsLeft));
}
void EventLog::DisableInput(const game::event::DisableInput&) { lines.push_back("DisableInput"); }
void EventLog::EnableInput(const game::event::EnableInput&) { lines.push_back("EnableInput"); }
// Two merges ending at x = 1, y = 3 give "OnMergeComplete 2 (1, 3)".
void EventLog::OnMergeComplete(const game::event::ChainComplete& chain) {
    lines.push_back("OnMergeComplete " + std::to_string(chain.merges) + " " + Text(chain.position));
}
void EventLog::OnCombo(const game::event::Combo& combo) {
    lines.push_back("OnCombo " + std::to_string(combo.tilesMerged) + " " + Text(combo.position));
}
// The line carries the handler's name, not the event type's, so a search for "GravitySettled"
// finds nothing.
void EventLog::OnEndSequence(const game::event::GravitySettled&) { lines.push_back("OnEndSequence"); }
// The current score comes first and the best score second, as in "OnScoreChanged 120 500".
void EventLog::OnScoreChanged(const game::event::ScoreChanged& changed) {
    lines.push_back("OnScoreChanged " + std::to_string(changed.score) + " " + std::to_string(changed.bestScore));
}
void EventLog::OnNewBiggestNumber(const game::event::NewBiggestNumber& biggest) {
    lines.push_back("OnNewBiggestNumber " + std::to_string(biggest.number) + (biggest.newHighest ? " true" : " false"));
}
// The state being entered comes before the one being left, and PostGameStateChange keeps the same
// order.
void EventLog::PreGameStateChange(const game::event::GameStateChanging& change) {
    lines.push_back("PreGameStateChange " + game::ToString(change.state) + " " + game::ToString(change.previous));
}
void EventLog::PostGameStateChange(const game::event::GameStateChanged& change) {
    lines.push_back("PostGameStateChange " + game::ToString(change.state) + " " + game::ToString(change.previous));
}
void EventLog::OnFirstTutorialDone(const game::event::FirstTutorialDone&) { lines.push_back("OnFirstTutorialDone"); }
void EventLog::OnSecondTutorialDone(const game::event::SecondTutorialDone&) { lines.push_back("OnSecondTutorialDone"); }

}  // namespace testing_support
