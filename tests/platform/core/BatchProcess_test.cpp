/*
 * Measures with a steady clock how a wait on a child process wakes up. ProcessEndWatch is tried
 * alone on a process id: first with a sleeper, then with a program that ends, then with no
 * process. BatchProcess::wait must then notice the end well before its next poll, with and without
 * an event handler, and call that handler and keepGoing at separate paces while the process runs.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/BatchProcess.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/ProcessEndWatch.h"
#include "support/TestSupport.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing_support::TempDir;

namespace {

// How long the call took.
template <class F>
Clock::duration timed(F&& run) {
    const auto t0 = Clock::now();
    run();
    return Clock::now() - t0;
}

}  // namespace

TEST(ProcessEndWatch, TheEndOfTheProcessEndsTheSleepAndNothingElseDoes) {
    trov::ChildProcess child;
    ASSERT_TRUE(child.start("/bin/sh", {"-c", "sleep 30"}, {}));
    const trov::ProcessEndWatch watch(child.pid());
    ASSERT_TRUE(watch.watching());
    bool ended = true;
    EXPECT_GE(timed([&] { ended = watch.sleepUntilEnd(50ms); }), 50ms);
    EXPECT_FALSE(ended);

    trov::ChildProcess quick;
    ASSERT_TRUE(quick.start("/bin/true", {}, {}));
    const trov::ProcessEndWatch quickEnd(quick.pid());
    // The 20 s limit lies far above the 5 s bound, so a sleep that merely ran out would fail here.
    EXPECT_LT(timed([&] { ended = quickEnd.sleepUntilEnd(20s); }), 5s);
    EXPECT_TRUE(ended);
    EXPECT_EQ(quick.waitFor(1s), trov::ChildProcess::End::Finished);

    // Watching nothing, it sleeps the whole time.
    const trov::ProcessEndWatch none;
    EXPECT_FALSE(none.watching());
    EXPECT_GE(timed([&] { ended = none.sleepUntilEnd(30ms); }), 30ms);
    EXPECT_FALSE(ended);
}

TEST(BatchProcess, AProcessThatEndsIsSeenAtOnceNotAtTheNextPoll) {
    TempDir dir;
    for (const bool pumped : {false, true}) {
        trov::BatchProcess run;
        // Still running when the wait starts, so that its end is what wakes the wait.
        ASSERT_TRUE(run.startProgram("/bin/sh", {"-c", "sleep 0.2; exit 3"}, dir.str()));
        trov::BatchProcess::WaitOptions options;
        // A wait that only polled would return after about 3 s, but the shell ends after about 0.2
        // s, so the 1500 ms bound tells the two apart.
        options.intervalMs = 3000;
        int pumps = 0;
        trov::BatchProcess::Events events;
        if (pumped) events.handle = [&] { ++pumps; };
        trov::BatchProcess::End end{};
        EXPECT_LT(timed([&] { end = run.wait(options, events); }), 1500ms) << pumped;
        EXPECT_EQ(end, trov::BatchProcess::End::Finished);
        EXPECT_EQ(run.exitCode(), 3);
        EXPECT_EQ(pumps > 0, pumped);
    }
}

TEST(BatchProcess, EventsAndPollsKeepTheirPaceWhileTheProcessRuns) {
    TempDir dir;
    trov::BatchProcess run;
    ASSERT_TRUE(run.startProgram("/bin/sh", {"-c", "sleep 0.5"}, dir.str()));
    trov::BatchProcess::WaitOptions options;
    options.intervalMs = 100;
    int pumps = 0;
    int polls = 0;
    // The count is raised before it is compared, so the answer is true from the first call on.
    options.keepGoing = [&] { return ++polls > 0; };
    EXPECT_EQ(run.wait(options, {[&] { ++pumps; }}), trov::BatchProcess::End::Finished);
    // Every 10 ms for half a second, every 100 ms for the polls; a busy machine runs late, never early.
    EXPECT_GE(pumps, 15);
    EXPECT_GE(polls, 3);
    EXPECT_LE(polls, 7);
}
