/*
 * Runs real shell scripts through BatchRunner and checks how a run ends: by itself, cancelled by a
 * callback, or at a poll limit. A test writes a script to a temporary folder, starts it and calls
 * wait, which returns the reason for the end; exitCode and endedBySignal then describe the
 * process. The timing tests also check that Qt events are handled during the wait. Their limits
 * are loose so that a busy machine does not make them fail.
 */
#include "platform/qt/BatchRunner.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"

using trov::qt::BatchRunner;
using testing_support::TempDir;
using testing_support::pidInFile;
using testing_support::readText;
using testing_support::waitForProcessEnd;
using testing_support::writeText;

namespace {

// Sets only the polling interval; the other options keep their defaults.
BatchRunner::WaitOptions every(int ms) {
    BatchRunner::WaitOptions o;
    o.intervalMs = ms;
    return o;
}

// A batch run to its end with a 20 ms timer going meanwhile.
struct WaitWithTimer {
    // Keeps this value when the batch cannot be started, so the tests' check for Finished fails.
    BatchRunner::End end = BatchRunner::End::NotStarted;
    int ticks = 0;
    qint64 milliseconds = 0;
};
// The ticks count only if wait handles Qt events, since nothing else here runs an event loop. The
// application object is made first because timers need it, and the clock starts after the batch so
// that it measures the wait alone.
WaitWithTimer waitWithTimer(const std::string& script, int intervalMs) {
    qt_testing::application();
    TempDir dir;
    writeText(dir / "short.bat", script);
    WaitWithTimer waited;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++waited.ticks; });
    timer.start(20);
    BatchRunner run;
    if (!run.startBatch((dir / "short.bat").string(), dir.str())) return waited;
    QElapsedTimer clock;
    clock.start();
    waited.end = run.wait(every(intervalMs));
    waited.milliseconds = clock.elapsed();
    return waited;
}

}  // namespace

TEST(BatchRunner, RunsTheBatchInItsFolderAndGivesItsExitCode) {
    qt_testing::application();
    TempDir dir;
    writeText(dir / "job.bat", "pwd > where.txt\nexit 7\n");
    BatchRunner run;
    ASSERT_TRUE(run.startBatch((dir / "job.bat").string(), dir.str()));
    EXPECT_EQ(run.wait(every(20)), BatchRunner::End::Finished);
    EXPECT_EQ(run.exitCode(), 7);
    EXPECT_FALSE(run.endedBySignal());
    EXPECT_EQ(readText(dir / "where.txt"), dir.str() + "\n");
}

TEST(BatchRunner, StartsProgramsWithArgumentsThatNeedNoQuoting) {
    TempDir dir;
    BatchRunner run;
    // With sh -c, the argument after the script becomes $0 and the next one $1. The text with
    // spaces and quotes therefore arrives as one piece only if nothing splits it on the way.
    ASSERT_TRUE(run.startProgram("/bin/sh", {"-c", "printf '%s' \"$1\" > out.txt", "sh", "a b 'c'"}, dir.str()));
    run.wait(every(10));
    EXPECT_EQ(readText(dir / "out.txt"), "a b 'c'");
    BatchRunner missing;
    EXPECT_FALSE(missing.startProgram("/no/such/program", {}, dir.str()));
}

TEST(BatchRunner, ConsoleOutputGoesToTheChosenFile) {
    TempDir dir;
    writeText(dir / "talk.bat", "echo out\necho err >&2\n");
    BatchRunner run;
    // Set before the start. Both output streams go to the one file, in the order in which they
    // were written.
    run.setConsoleOutput((dir / "console.txt").string());
    ASSERT_TRUE(run.startBatch((dir / "talk.bat").string(), dir.str()));
    run.wait(every(10));
    EXPECT_EQ(readText(dir / "console.txt"), "out\nerr\n");
}

TEST(BatchRunner, ShellQuotingSurvivesTheShell) {
    TempDir dir;
    const std::string odd = "it's a \"file\" $HOME `x`";
    // printf '%s' adds no line feed, so the file has to equal the text exactly, with $HOME and the
    // backquotes left unexpanded.
    writeText(dir / "q.bat", "printf '%s' " + BatchRunner::shellQuote(odd) + " > out.txt\n");
    BatchRunner run;
    ASSERT_TRUE(run.startBatch((dir / "q.bat").string(), dir.str()));
    run.wait(every(10));
    EXPECT_EQ(readText(dir / "out.txt"), odd);
}

TEST(BatchRunner, CancelEndsTheWholeGroup) {
    qt_testing::application();
    TempDir dir;
    // The shell starts a long child and records its process id.
    writeText(dir / "long.bat", "sleep 30 &\necho $! > child.txt\nwait\n");
    BatchRunner run;
    ASSERT_TRUE(run.startBatch((dir / "long.bat").string(), dir.str()));
    int polls = 0;
    BatchRunner::WaitOptions o = every(20);
    // The file is there before the id is in it.
    o.keepGoing = [&] { return ++polls < 10 || pidInFile(dir / "child.txt") == 0; };
    // keepGoing returns true for the first nine polls and for as long as no id can be read; the
    // first false cancels the run.
    EXPECT_EQ(run.wait(o), BatchRunner::End::Cancelled);
    EXPECT_FALSE(run.isRunning());
    EXPECT_TRUE(run.endedBySignal());
    // The child must be gone too, not just the shell that started it.
    EXPECT_TRUE(waitForProcessEnd(pidInFile(dir / "child.txt")));
}

TEST(BatchRunner, PollLimitTerminatesAHangingRunAfterThatManyPolls) {
    TempDir dir;
    writeText(dir / "hang.bat", "sleep 30\n");
    BatchRunner run;
    ASSERT_TRUE(run.startBatch((dir / "hang.bat").string(), dir.str()));
    // Ten polls of 100 ms make about one second, hence the bounds of 900 and 3000 ms, far below
    // the 30 seconds of the script.
    BatchRunner::WaitOptions o = every(100);
    o.maxPolls = 10;
    o.pumpEvents = false;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(run.wait(o), BatchRunner::End::PollLimit);
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 3000);
    // A run that was terminated has no exit code, which is different from an exit code of 0.
    EXPECT_FALSE(run.exitCode());
}

TEST(BatchRunner, TheUserInterfaceStaysLiveWhileWaiting) {
    // In 500 ms a 20 ms timer can fire about 25 times. Handling events only once per 200 ms poll
    // would give two or three ticks, so asking for 10 shows that they are handled between polls.
    const WaitWithTimer waited = waitWithTimer("sleep 0.5\n", 200);
    EXPECT_EQ(waited.end, BatchRunner::End::Finished);
    EXPECT_GE(waited.ticks, 10);
}

TEST(BatchRunner, AShortRunEndsTheWaitAtOnceWithTheInterfaceLiveMeanwhile) {
    // The interval is ten times as long as the run. Ending within 2000 ms shows that the end of
    // the process wakes the wait, rather than the next poll at 3000 ms.
    const WaitWithTimer waited = waitWithTimer("sleep 0.3\n", 3000);
    EXPECT_EQ(waited.end, BatchRunner::End::Finished);
    EXPECT_LT(waited.milliseconds, 2000);
    EXPECT_GE(waited.ticks, 5);
}

