/*
 * Keeps an action registered with Input while it is enabled, and turns the events Input hands it
 * into a stored position or into calls of the performed callbacks. A button with the Tap
 * interaction needs two events: the press stores its time, and the release compares its own time
 * with it.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

InputAction::InputAction(std::string name, Type type, bool initialStateCheck)
    : name_(std::move(name)), type_(type), initialStateCheck_(initialStateCheck) {}

InputAction::~InputAction() { Input::Unregister(*this); }

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // Takes the pointer's present position, so a reader need not wait for the next pointer event
    // to get a current value.
    if (initialStateCheck_ && type_ == Type::Value) value_ = Input::pointerPosition();
    Input::Register(*this);
}

void InputAction::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    // Forgets a half-made tap, so that a release arriving after the action is enabled again
    // completes nothing.
    tapPressTime_.reset();
    Input::Unregister(*this);
}

int InputAction::AddPerformed(Callback callback) {
    performed_.emplace_back(nextToken_, std::move(callback));
    // Tokens count up from 1 and are not reused, so removing with an old token cannot hit a later
    // callback.
    return nextToken_++;
}

void InputAction::RemovePerformed(int token) {
    std::erase_if(performed_, [token](const auto& entry) { return entry.first == token; });
}

bool InputAction::Bound(const char* path) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [path](const InputBinding& b) { return b.path == path; });
}

void InputAction::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (type_ == Type::Value) {
        const bool mouse = event.kind == Kind::MouseMove || event.kind == Kind::MouseButton;
        const bool touch =
            event.kind == Kind::TouchDown || event.kind == Kind::TouchMove || event.kind == Kind::TouchUp;
        if ((mouse && Bound("<Mouse>/position")) || (touch && Bound("<Touchscreen>/position"))) value_ = event.position;
        return;
    }
    for (const InputBinding& binding : bindings_) {
        if (binding.path == "<Touchscreen>/Press" && event.kind == Kind::TouchDown) {
            Perform();
        } else if (binding.path == "<Mouse>/leftButton" && event.kind == Kind::MouseButton && event.button == 0) {
            if (binding.interaction != "Tap") {
                if (event.down) Perform();
            } else if (event.down) {
                tapPressTime_ = event.time;
            } else if (tapPressTime_) {
                // A press of exactly the tap time counts; one that ends before it began (a clock
                // that wrapped or went back) is of unknown length and does not.
                const double held = event.time - *tapPressTime_;
                // Cleared whatever the outcome, so each press can complete at most one tap.
                tapPressTime_.reset();
                // A press at 5.0 released at 5.15 counts, one released at 5.25 does not. The small
                // margin absorbs rounding: 0.8 - 0.6 comes out slightly above 0.2 in doubles.
                if (!event.cancelled && held >= 0 && held <= kTapTime + 1e-9) Perform();
            }
        }
        if (!enabled_) return;  // a callback switched the action off
    }
}

void InputAction::Perform() {
    // Runs over a copy because a callback may add or remove callbacks: one added now waits for the
    // next time, and one removed now still runs this time.
    const auto callbacks = performed_;
    for (auto& [token, callback] : callbacks) callback(*this);
}

}  // namespace engine
