// Every test of this program runs on a display of its own, managed by openbox.

#include "support/WindowManager.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kDisplay =
    ::testing::AddGlobalTestEnvironment(new testing_support::WindowManagerEnvironment);

}  // namespace
