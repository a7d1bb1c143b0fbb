#pragma once
// The impoundment editor's tests stand on the shared sample session.

#include "tests/desktop/common/SampleSessionTest.h"

namespace map_testing {
class ImpoundSessionTest : public desktop_testing::SampleSessionTest {};
}  // namespace map_testing
