// The installed program run as the desktop runs it, worked by scripted input
// through its own window; the result file is read back line by line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/stapick/StapickFixture.h"

namespace {

using namespace stapick_testing;

// Runs the program to its end in the given folder, which is also its working directory, so a
// result without a path of its own lands there. The script reaches it as a file named in
// STAPICK_SCRIPT. Gives the exit code, or -1 for a run that did not start, crashed or took over
// 120 seconds.
int runPicker(const fs::path& folder, const std::string& script, const QStringList& args) {
    testing_support::writeText(folder / "script.txt", script);
    QProcess picker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("STAPICK_SCRIPT", QString::fromStdString((folder / "script.txt").string()));
    picker.setProcessEnvironment(env);
    picker.setWorkingDirectory(QString::fromStdString(folder.string()));
    picker.start(QString::fromStdString((installedMapData() / "stapick").string()), args);
    if (!picker.waitForFinished(120000)) {
        // The second wait lets the killed process be collected before the QProcess object goes
        // away.
        picker.kill();
        picker.waitForFinished();
        return -1;
    }
    // After a crash the exit code means nothing, so only a normal exit passes it on.
    return picker.exitStatus() == QProcess::NormalExit ? picker.exitCode() : -1;
}

TEST(StapickProgram, CancelThenOkWritesTheResultInTheCurrentFolder) {
    testing_support::TempDir work;
    // There is no -OutFile here: the result must appear in the working directory that runPicker
    // sets.
    const QStringList args = {"-DataDir", QString::fromStdString(installedMapData().string()), "-stations",
                              "cli_stat_2015.txt", "-state", "IN", "-EnInterpolation", "-size", "500", "400"};
    // The first double click is cancelled and the second confirmed. With choice 1 both stations
    // are written, so the first line ends in 2 and each station has 0.500.
    ASSERT_EQ(runPicker(work.path(), "dblclick -86.7 39.8\ncancel\ndblclick -86.7 39.8\nchoice 1\nok\n", args), 0);
    const std::string text = testing_support::readText(work.path() / "TrovClimate.txt");
    // The point as the map's units give it back at the state's scale.
    EXPECT_TRUE(text.starts_with("39.80")) << text;
    const size_t end = text.find('\n');
    ASSERT_NE(end, std::string::npos);
    EXPECT_TRUE(text.substr(0, end).ends_with(", IN, 2")) << text;
    EXPECT_NE(text.find("\nIN, 120784, "), std::string::npos) << text;
    EXPECT_NE(text.find(", 0.500,FERNHALL RIDGE IN\n"), std::string::npos) << text;
    EXPECT_NE(text.find(", 0.500,ASHCOMBE IN\n"), std::string::npos) << text;
}

// Killed at the moment before its result replaces the old one, the program
// leaves the old result whole: never a file cut short.
TEST(StapickProgram, AKillWhileTheResultIsSavedLeavesTheOldOneWhole) {
    testing_support::TempDir work;
    const fs::path result = work.path() / "TrovClimate.txt";
    testing_support::writeText(result, "the result saved before\n");
    testing_support::writeText(work.path() / "script.txt", "dblclick -86.7 39.8\nchoice 1\nok\n");
    const std::string program = (installedMapData() / "stapick").string();
    std::vector<std::string> args = {program, "-DataDir", installedMapData().string(), "-stations",
                                     "cli_stat_2015.txt", "-state", "IN", "-EnInterpolation", "-OutFile",
                                     result.string()};
    std::vector<std::string> env;
    // Inherited values of these three variables are left out, because a name that stands twice in
    // the environment may be read from its first entry, not the one added below.
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("TROV_SAFE_WRITE_FAULT=") && !v.starts_with("STAPICK_SCRIPT=") &&
            !v.starts_with("QT_QPA_PLATFORM="))
            env.emplace_back(v);
    }
    env.push_back("TROV_SAFE_WRITE_FAULT=stop-before-rename:TrovClimate.txt");
    env.push_back("STAPICK_SCRIPT=" + (work.path() / "script.txt").string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    // The pointers lead into the strings themselves, so neither vector may change between here and
    // the spawn. The closing null ends the array for posix_spawn.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (std::string& t : texts) out.push_back(t.data());
        out.push_back(nullptr);
        return out;
    };
    auto argv = pointers(args);
    auto envp = pointers(env);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);

    int status = 0;
    // WUNTRACED makes a stopped child count as a change, not only an ended one; WNOHANG keeps each
    // poll from blocking past the time limit.
    const bool changed = testing_support::waitUntil(
        [&] { return waitpid(pid, &status, WNOHANG | WUNTRACED) == pid; }, std::chrono::seconds(120));
    const bool stopped = changed && WIFSTOPPED(status);
    // A child that ended by itself was already collected by the poll, so its pid must not be
    // signalled. One stopped or still running is killed and collected before any assertion can
    // leave the test.
    if (!changed || stopped) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(stopped) << "the program never reached the rename";

    EXPECT_EQ(testing_support::readText(result), "the result saved before\n");
    // The new result was whole in its temporary when the kill came.
    std::string written;
    // Only the start of the temporary's name is known. If none is found the text stays empty and
    // both checks below fail.
    for (const auto& entry : fs::directory_iterator(work.path()))
        if (entry.path().filename().string().starts_with(".TrovClimate.txt.tmp"))
            written = testing_support::readText(entry.path());
    EXPECT_NE(written.find(", IN, 2\n"), std::string::npos) << written;
    EXPECT_NE(written.find(", 0.500,ASHCOMBE IN\n"), std::string::npos) << written;
}

}  // namespace
