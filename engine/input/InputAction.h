#pragma once
// A named input action bound to device controls by path:
//   "<Mouse>/leftButton", "<Mouse>/position", "<Touchscreen>/Press", "<Touchscreen>/position".
// A button action is "performed" when a bound control is pressed, or, with the "Tap"
// interaction, when it is released within the tap time after its press (by the events' own
// times; a cancelled release completes nothing). A value action holds the last value of its
// bound controls.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputBinding {
    std::string path;
    std::string interaction;  // "" or "Tap"
};

class InputAction {
public:
    enum class Type { Button, Value };
    using Callback = std::function<void(InputAction&)>;

    // The platform's tap time: the longest press that still counts as a tap.
    static constexpr double kTapTime = 0.2;

    InputAction(std::string name, Type type, bool initialStateCheck = false);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    Type type() const { return type_; }
    void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

    // Returns a token for RemovePerformed.
    int AddPerformed(Callback callback);
    void RemovePerformed(int token);

    Vector2 ReadVector2() const { return value_; }

    // Called by Input while the action is enabled.
    void Handle(const InputEvent& event);

private:
    void Perform();
    bool Bound(const char* path) const;

    std::string name_;
    Type type_;
    bool initialStateCheck_;
    std::vector<InputBinding> bindings_;
    std::vector<std::pair<int, Callback>> performed_;
    int nextToken_ = 1;
    bool enabled_ = false;
    Vector2 value_{};
    std::optional<double> tapPressTime_;  // the press of a tap in progress
};

}  // namespace engine
