// The installed program run as the desktop runs it, worked by scripted input
// through its own window; the result file is read back line by line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "tests/stapick/StapickFixture.h"

namespace {

using namespace stapick_testing;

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
        picker.kill();
        picker.waitForFinished();
        return -1;
    }
    return picker.exitStatus() == QProcess::NormalExit ? picker.exitCode() : -1;
}

TEST(StapickProgram, CancelThenOkWritesTheResultInTheCurrentFolder) {
    testing_support::TempDir work;
    const QStringList args = {"-DataDir", QString::fromStdString(installedMapData().string()), "-stations",
                              "cli_stat_2015.txt", "-state", "IN", "-EnInterpolation", "-size", "500", "400"};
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

}  // namespace
