/*
 * Runs real programs through ChildProcess and checks what reaches them and what is left after
 * them. Text and process ids travel through files in a temporary folder, because the child runs
 * apart from the test. The cases cover arguments and redirected input and output, starts that
 * fail, a time limit that must reach grandchildren, and a child that outlives its object.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/ChildProcess.h"
#include "support/TestSupport.h"

using namespace std::chrono_literals;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::waitForPidInFile;
using testing_support::waitForProcessEnd;
using testing_support::writeText;

TEST(ChildProcess, ReadsItsInputFileAndGetsTheArgumentsAsGiven) {
    TempDir tmp;
    writeText(tmp / "in.txt", "set title\n");
    trov::ChildProcess child;
    // An argument with blanks and quotes reaches the program as one word: no shell in between.
    ASSERT_TRUE(child.start("/bin/sh", {"-c", "read line; printf '%s|%s|%s' \"$line\" \"$1\" \"$2\"", "sh",
                                        "--persist", "a 'b' \"c\" $(x)"},
                            {(tmp / "in.txt").string(), (tmp / "out.txt").string()}));
    EXPECT_EQ(child.waitFor(5s), trov::ChildProcess::End::Finished);
    EXPECT_EQ(child.exitCode(), 0);
    // The "sh" after the script becomes $0, so "--persist" is $1. The read command drops the line
    // end of the input, and $(x) arrives unexpanded.
    EXPECT_EQ(readText(tmp / "out.txt"), "set title|--persist|a 'b' \"c\" $(x)");
}

TEST(ChildProcess, StartFailuresAreReported) {
    TempDir tmp;
    writeText(tmp / "in.txt", "");
    writeText(tmp / "notrunnable", "#!/bin/sh\n");
    struct Case {
        std::string program;
        std::string input;
    };
    // Each case has one bad part: a program that does not exist, one without the execute bit, and
    // a good program whose input file is absent.
    for (const Case& c : {Case{(tmp / "missing").string(), (tmp / "in.txt").string()},
                          Case{(tmp / "notrunnable").string(), (tmp / "in.txt").string()},
                          Case{"/bin/true", (tmp / "no-input.txt").string()}}) {
        trov::ChildProcess child;
        EXPECT_FALSE(child.start(c.program, {}, {c.input, "/dev/null"})) << c.program;
        EXPECT_FALSE(child.errorText().empty()) << c.program;
        EXPECT_EQ(child.waitFor(1s), trov::ChildProcess::End::NotStarted);
    }
}

TEST(ChildProcess, TheTimeLimitEndsTheWholeGroup) {
    TempDir tmp;
    const auto pidFile = tmp / "pid";
    trov::ChildProcess child;
    // The shell writes the id of its background sleep from $! to the file, which gives the test a
    // grandchild to look for after the limit.
    ASSERT_TRUE(child.start("/bin/sh", {"-c", "sleep 30 & echo $! > \"$1\"; wait", "sh", pidFile.string()}, {}));
    // The limit counts from here: on a busy machine the shell may not have started its child yet.
    const int grandchild = waitForPidInFile(pidFile);
    ASSERT_GT(grandchild, 0);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(child.waitFor(300ms), trov::ChildProcess::End::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_TRUE(waitForProcessEnd(grandchild)) << "the program's own child survived";
}

TEST(ChildProcess, AChildLetGoRunsOnAndIsReapedLater) {
    TempDir tmp;
    const auto marker = tmp / "done";
    {
        trov::ChildProcess child;
        ASSERT_TRUE(child.start("/bin/sh", {"-c", "sleep 0.2; : > \"$1\"", "sh", marker.string()}, {}));
        child.letGo();
    }  // the object goes, the program does not
    // Reaping is repeated until it returns 0, and only then is the marker looked for: the shell
    // makes it after its 0.2 s sleep, when the object is already gone.
    EXPECT_TRUE(testing_support::waitUntil([] { return trov::reapChildrenLetGo() == 0; }));
    EXPECT_TRUE(std::filesystem::exists(marker));
}
