#pragma once
// A list of callbacks that interface components raise, such as a button's click. Listeners
// added or removed while the list is raised take effect from the next time.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class UIEvent {
public:
    using Listener = std::function<void()>;

    // Returns a token for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int token);

    void Invoke() const;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
};

}  // namespace engine
