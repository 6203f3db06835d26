// The main of the test binaries that link the game. A test whose scene lacks a manager it reaches
// fails, instead of playing on with a made-up one; one made outside any test fails the run.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "game/core/EmergencySingletons.h"

namespace {

class EmergencySingletonCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& name : game::EmergencySingletons::Take())
            ADD_FAILURE() << "the test's scene made " << name << ": build that manager in the test's scene";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EmergencySingletonCheck);
    const int result = RUN_ALL_TESTS();
    const std::vector<std::string> outside = game::EmergencySingletons::Take();
    for (const std::string& name : outside) std::cerr << "made " << name << " outside any test\n";
    return outside.empty() ? result : 1;
}
