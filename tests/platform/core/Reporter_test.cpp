/*
 * Sends boxes, questions and console text through free functions and checks what the current
 * reporter makes of them. A RecordingReporter makes itself current for its lifetime and keeps what
 * it receives, while a ConsoleReporter is installed with setReporter and prints to the captured
 * standard output. The current reporter is shared state, so the previous one has to be put back.
 */
#include <gtest/gtest.h>

#include "platform/core/Reporter.h"

using trov::RecordingReporter;

TEST(Reporter, ErrorBoxAppendsNonZeroCodeAndRecords) {
    RecordingReporter rec;
    trov::showErrorBox("Error", "Something failed", 0);
    trov::showErrorBox("Error", "Code follows", 42);
    ASSERT_EQ(rec.errors().size(), 2u);
    EXPECT_EQ(rec.errors()[0].text, "Something failed");
    EXPECT_EQ(rec.errors()[1].text, "Code follows 42");
    EXPECT_TRUE(rec.hasError("Error", "Code"));
}

TEST(Reporter, QuestionsTakeQueuedAnswersThenNo) {
    RecordingReporter rec;
    rec.answerYesNo(true);
    EXPECT_TRUE(trov::askYesNo("Q", "first"));
    // The single queued answer went to the first question; with the queue empty the answer is no,
    // and the question is still recorded.
    EXPECT_FALSE(trov::askYesNo("Q", "second"));
    EXPECT_EQ(rec.entries().size(), 2u);
}

TEST(Reporter, RecordingReporterRestoresPrevious) {
    RecordingReporter outer;
    {
        RecordingReporter inner;
        trov::showErrorBox("A", "inner");
        EXPECT_EQ(inner.errors().size(), 1u);
    }
    trov::showErrorBox("A", "outer");
    // The box shown inside the block went to the inner reporter alone, so this one holds a single
    // error.
    EXPECT_EQ(outer.errors().size(), 1u);
    EXPECT_EQ(outer.errors()[0].text, "outer");
}

TEST(Reporter, ConsoleReporterPrintsMessageLines) {
    trov::ConsoleReporter console;
    trov::Reporter* old = trov::setReporter(&console);
    testing::internal::CaptureStdout();
    trov::showErrorBox("Caption", "Body");
    // The code takes its own place in the line, not a second one after the text.
    trov::showErrorBox("Error in project file", "Missing { on profile statement", 47);
    std::string out = testing::internal::GetCapturedStdout();
    // The console object is local, so its pointer must not stay installed after the test returns.
    trov::setReporter(old);
    // The console prints a code of 0 as well, giving "Body 0", while the recorded text leaves it
    // out.
    EXPECT_EQ(out, "Message: Caption\n   Body 0\nMessage: Error in project file\n   Missing { on profile statement 47\n");
}

TEST(Reporter, ConsoleTextGoesThroughTheReporter) {
    {
        trov::RecordingReporter rec;
        trov::console("Reading channelDB...\n");
        trov::console("Missing ending }\n", trov::ConsoleStream::Error);
        trov::console("Done\n");
        EXPECT_TRUE(rec.empty());  // no box, no question
        EXPECT_EQ(rec.consoleText(), "Reading channelDB...\nDone\n");
        EXPECT_EQ(rec.consoleText(trov::ConsoleStream::Error), "Missing ending }\n");
        // The list spans both streams: two lines of normal output and one error.
        ASSERT_EQ(rec.consoleLines().size(), 3u);
    }
    trov::ConsoleReporter console;
    trov::Reporter* old = trov::setReporter(&console);
    testing::internal::CaptureStdout();
    trov::console("7 ID matched\n");
    trov::showErrorBox("Caption", "Body");
    std::string out = testing::internal::GetCapturedStdout();
    trov::setReporter(old);
    EXPECT_EQ(out, "7 ID matched\nMessage: Caption\n   Body 0\n");
}
