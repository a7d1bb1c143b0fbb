#pragma once
// The management editors' tests stand on the shared sample session.

#include "tests/desktop/common/SampleSessionTest.h"

namespace management_testing {
class SessionTest : public desktop_testing::SampleSessionTest {};
}  // namespace management_testing
