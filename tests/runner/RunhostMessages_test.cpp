// The forms of runhost's console messages, and the slope reader's diagnostics
// as a runhost run prints them.

#include <gtest/gtest.h>

#include "platform/core/Reporter.h"
#include "runner/RunnerTestSupport.h"

using namespace runner_test;

// The caption decides the form. With a caption and a text, "Message: " goes in front, the text
// follows on a line indented by three spaces, and the code closes that line. A caption alone
// prints bare, without its code. An empty caption gives "No message<p>" and drops both text and
// code, even a code of 3.
TEST(RunhostMessages, AReportPrintsInTheFormItsPartsAskFor) {
    struct Case {
        const char* caption;
        const char* text;
        int code;
        const char* printed;
    };
    const Case cases[] = {
        {"Could not run", "Check managements for unknown plants", 0,
         "Message: Could not run\n   Check managements for unknown plants 0\n"},
        {"Hillslope run failed", "uniform", 7, "Message: Hillslope run failed\n   uniform 7\n"},
        {"Can not run simulation", "", 0, "Can not run simulation\n"},
        {"", "", 0, "No message<p>\n"},
        {"", "a text without its message", 3, "No message<p>\n"},
    };
    trov::ConsoleReporter console;
    // The console is a local object, so the former reporter is kept and put back at the end;
    // otherwise the registered pointer would outlive what it points to.
    trov::Reporter* old = trov::setReporter(&console);
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        trov::showErrorBox(c.caption, c.text, c.code);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.caption << "/" << c.text;
    }
    // Questions and notes are told the same way (and answered no).
    testing::internal::CaptureStdout();
    EXPECT_FALSE(trov::askYesNo("Stop TROV from running?", ""));
    trov::showInfoBox("", "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Stop TROV from running?\nNo message<p>\n");
    trov::setReporter(old);
}

TEST(RunhostMessages, ASlopeFileCutShortIsToldWithThePointsReadAndTheRunFails) {
    FlatWork work = cornSoybean();
    // Three points announced, two given, then the file ends.
    testing_support::writeText(work.path("uniform.slp"), "97.5\n1\n180 30\n3 60.96\n0 0.05 0.5 0.08\n");
    // The header "3 60.96" promises three points but only the pairs 0 0.05 and 0.5 0.08 follow,
    // hence "Read 2 points".
    const Outcome out = work.run(work.project());
    EXPECT_TRUE(out.inOrder({"Message: Slope file can't be read\n   Bad format in slope file 0\n", "Read 2 points\n",
                             "Slope file has errors\n"}))
        << out.console;
    EXPECT_FALSE(out.has("Run OK")) << out.console;
    EXPECT_FALSE(work.exists("result.txt"));
}
