#pragma once
// The managers SingletonBehaviour had to make up because the scene never built them. Each one is
// a wiring fault: a release logs it as an error and plays on, and the test binaries fail the
// running test.
#include <string>
#include <vector>

namespace game {

class EmergencySingletons {
public:
    EmergencySingletons() = delete;

    // Logs the made-up object by its name and keeps the name until it is taken.
    static void Report(const std::string& objectName);
    // The names reported since the last take, oldest first; the list starts empty again.
    static std::vector<std::string> Take();
};

}  // namespace game
