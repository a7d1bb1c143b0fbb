#pragma once
// Widget tests of the desktop share the test program's one QApplication.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "platform/qt/QtTestSupport.h"

namespace desktop_testing {

inline void ensureApplication() { qt_testing::application(); }

// With TROV_GRAB_DIR set, saves the window there as "<name>.png", to look at.
inline void grabToDir(QWidget& w, const std::string& name) {
    const char* dir = std::getenv("TROV_GRAB_DIR");
    if (!dir) return;
    w.show();
    w.grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

class QtTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

}  // namespace desktop_testing
