/*
 * Checks the version line and the credits of the about dialog. A shell script takes the place of
 * the model program, so each test decides what the model prints or how long it takes, and then
 * reads the label the dialog made from it.
 */
#include "desktop/shell/CAboutDlg.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>

#include "desktop/common/ResourceIds.h"
#include "desktop/shell/ShellFixture.h"
#include "engine/config/session/Configuration.h"

using namespace shell_fixture;
using testing_support::writeText;

namespace {

class CAboutDlgTest : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        // A failed start ends the test here, before model() uses gConfiguration.
        ASSERT_TRUE(runs(start()));
    }
    void model(const std::string& script) {
        const fs::path exe = install / "trov" / gConfiguration->getModelExeName();
        writeText(exe, "#!/bin/sh\n" + script);
        fs::permissions(exe, fs::perms::owner_all, fs::perm_options::add);
    }
    QString modelLine() {
        // The dialog is never shown: the label must hold its text once the constructor returns.
        CAboutDlg about(programPath(), install.str());
        return about.findChild<QLabel*>(res::controlName(CAboutDlg::ModelVersionText))->text();
    }
};

}  // namespace

TEST_F(CAboutDlgTest, AsksTheModelForItsVersion) {
    // The three reads match the three lines of verinp.txt. From the output only "2024.5" is kept
    // of the version line, without "(build 7)", and the release line loses its asterisks.
    model("read a; read b; read c\n"
          "echo 'TROV hillslope and watershed model'\n"
          "echo '   VERSION   2024.5  (build 7)'\n"
          "echo '----'\n"
          "echo '** Release of June 2024 **  '\n");
    EXPECT_EQ(modelLine(), "TROV Model Version: 2024.5 (Release of June 2024) [trov_2024]");
    EXPECT_EQ(testing_support::readText(install / "runs" / "verinp.txt"), "m\nn\n1\n");
    EXPECT_EQ(fs::current_path(), install.path());
}

TEST_F(CAboutDlgTest, AModelWithoutAVersionOrThatHangsIsUnknown) {
    model("echo 'nothing to say'\n");
    EXPECT_EQ(modelLine(), "TROV Model Version:  Unknown [trov_2024]");
    model("sleep 30\n");
    // The script sleeps for 30 seconds, so a result within 3 shows that the dialog gave up
    // waiting.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(modelLine(), "TROV Model Version:  Unknown [trov_2024]");
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(CAboutDlgTest, ListsTheCreditsInColumns) {
    const QStringList lines = CAboutDlg::creditLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("Image Views      - JPEG       - "));
    EXPECT_TRUE(lines[7].startsWith("Installer        - Inno Setup - "));
    EXPECT_TRUE(CAboutDlg::interfaceVersionText().startsWith("Interface Version:    "));
}
