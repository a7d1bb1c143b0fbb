#pragma once
// Tests of what a window manager decides (which window is active or on top
// after a dialog or a run, where a window is placed) run on a display of their
// own: Xvfb on a free display with openbox managing it, started before the
// first test of the program and stopped after the last.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <memory>
#include <string>

#include "support/TestSupport.h"

namespace testing_support {

class WindowManagerDisplay {
public:
    // Throws when Xvfb or openbox does not come up.
    WindowManagerDisplay();
    ~WindowManagerDisplay();
    WindowManagerDisplay(const WindowManagerDisplay&) = delete;
    WindowManagerDisplay& operator=(const WindowManagerDisplay&) = delete;

    // ":<n>"
    const std::string& name() const { return name_; }

private:
    void stop();

    std::string name_;
    pid_t server_ = -1;
    pid_t manager_ = -1;
};

// Holds one display for the whole test program and points DISPLAY and Qt's
// platform (xcb) at it, so the program's QApplication opens there.
class WindowManagerEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<WindowManagerDisplay> display_;
    std::unique_ptr<TempDir> runtime_;
};

}  // namespace testing_support
