#pragma once
// Widget tests of the desktop share the test program's one QApplication.

#include <gtest/gtest.h>

#include "platform/qt/QtTestSupport.h"

namespace desktop_testing {

inline void ensureApplication() { qt_testing::application(); }

class QtTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

}  // namespace desktop_testing
