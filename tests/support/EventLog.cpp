#include "tests/support/EventLog.h"

#include <sstream>

#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"

namespace testing_support {

namespace {
std::string Text(const engine::Vector3& v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ')';
    return out.str();
}
}  // namespace

using game::EventBus;
using game::Message;

EventLog::EventLog() {
    EventBus::Subscribe(Message::OnClick, this, &EventLog::OnClick);
    EventBus::Subscribe(Message::OnTapUpdate, this, &EventLog::OnTapUpdate);
    EventBus::Subscribe(Message::OnGridUpdate, this, &EventLog::OnGridUpdate);
    EventBus::Subscribe(Message::DisableInput, this, &EventLog::DisableInput);
    EventBus::Subscribe(Message::EnableInput, this, &EventLog::EnableInput);
    EventBus::Subscribe(Message::OnMergeComplete, this, &EventLog::OnMergeComplete);
    EventBus::Subscribe(Message::OnCombo, this, &EventLog::OnCombo);
    EventBus::Subscribe(Message::OnEndSequence, this, &EventLog::OnEndSequence);
    EventBus::Subscribe(Message::OnScoreChanged, this, &EventLog::OnScoreChanged);
    EventBus::Subscribe(Message::OnNewBiggestNumber, this, &EventLog::OnNewBiggestNumber);
    EventBus::Subscribe(Message::PreGameStateChange, this, &EventLog::PreGameStateChange);
    EventBus::Subscribe(Message::PostGameStateChange, this, &EventLog::PostGameStateChange);
    EventBus::Subscribe(Message::OnFirstTutorialDone, this, &EventLog::OnFirstTutorialDone);
    EventBus::Subscribe(Message::OnSecondTutorialDone, this, &EventLog::OnSecondTutorialDone);
}

EventLog::~EventLog() {
    EventBus::Unsubscribe(Message::OnClick, this, &EventLog::OnClick);
    EventBus::Unsubscribe(Message::OnTapUpdate, this, &EventLog::OnTapUpdate);
    EventBus::Unsubscribe(Message::OnGridUpdate, this, &EventLog::OnGridUpdate);
    EventBus::Unsubscribe(Message::DisableInput, this, &EventLog::DisableInput);
    EventBus::Unsubscribe(Message::EnableInput, this, &EventLog::EnableInput);
    EventBus::Unsubscribe(Message::OnMergeComplete, this, &EventLog::OnMergeComplete);
    EventBus::Unsubscribe(Message::OnCombo, this, &EventLog::OnCombo);
    EventBus::Unsubscribe(Message::OnEndSequence, this, &EventLog::OnEndSequence);
    EventBus::Unsubscribe(Message::OnScoreChanged, this, &EventLog::OnScoreChanged);
    EventBus::Unsubscribe(Message::OnNewBiggestNumber, this, &EventLog::OnNewBiggestNumber);
    EventBus::Unsubscribe(Message::PreGameStateChange, this, &EventLog::PreGameStateChange);
    EventBus::Unsubscribe(Message::PostGameStateChange, this, &EventLog::PostGameStateChange);
    EventBus::Unsubscribe(Message::OnFirstTutorialDone, this, &EventLog::OnFirstTutorialDone);
    EventBus::Unsubscribe(Message::OnSecondTutorialDone, this, &EventLog::OnSecondTutorialDone);
}

std::vector<std::string> EventLog::Only(const std::string& event) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line == event || line.rfind(event + " ", 0) == 0) found.push_back(line);
    return found;
}

void EventLog::OnClick(const engine::RaycastHit& hit) {
    lines.push_back(hit.collider ? "OnClick hit" : "OnClick miss");
}
void EventLog::OnTapUpdate(int taps) { lines.push_back("OnTapUpdate " + std::to_string(taps)); }
void EventLog::OnGridUpdate(game::GridNode*, int taps) { lines.push_back("OnGridUpdate " + std::to_string(taps)); }
void EventLog::DisableInput() { lines.push_back("DisableInput"); }
void EventLog::EnableInput() { lines.push_back("EnableInput"); }
void EventLog::OnMergeComplete(int merges, engine::Vector3 position) {
    lines.push_back("OnMergeComplete " + std::to_string(merges) + " " + Text(position));
}
void EventLog::OnCombo(int size, engine::Vector3 position) {
    lines.push_back("OnCombo " + std::to_string(size) + " " + Text(position));
}
void EventLog::OnEndSequence() { lines.push_back("OnEndSequence"); }
void EventLog::OnScoreChanged(int score, int best) {
    lines.push_back("OnScoreChanged " + std::to_string(score) + " " + std::to_string(best));
}
void EventLog::OnNewBiggestNumber(int number, bool newHighest) {
    lines.push_back("OnNewBiggestNumber " + std::to_string(number) + (newHighest ? " true" : " false"));
}
void EventLog::PreGameStateChange(game::GameState state, game::GameState previous) {
    lines.push_back("PreGameStateChange " + game::ToString(state) + " " + game::ToString(previous));
}
void EventLog::PostGameStateChange(game::GameState state, game::GameState previous) {
    lines.push_back("PostGameStateChange " + game::ToString(state) + " " + game::ToString(previous));
}
void EventLog::OnFirstTutorialDone() { lines.push_back("OnFirstTutorialDone"); }
void EventLog::OnSecondTutorialDone() { lines.push_back("OnSecondTutorialDone"); }

}  // namespace testing_support
