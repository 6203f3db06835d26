#pragma once
// One frame at 60 Hz, the step the hand-run scenes advance by.
namespace testing_support {

inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace testing_support
