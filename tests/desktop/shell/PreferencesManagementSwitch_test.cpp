// The management version switched on the Projects page while a project is
// open: its next run's management file is the one of the project opened
// fresh under the new version, herbicide, silage, burning and shredding
// written as operations under the later versions and left to 98.4's dates.

#include <QComboBox>
#include <QPushButton>

#include "desktop/shell/CPageProject.h"
#include "engine/config/session/Directories.h"
#include "engine/projects/hillslope/Project.h"
#include "tests/desktop/shell/PreferencesSupport.h"
#include "platform/qt/QtTestSupport.h"

using preferences_testing::PreferencesTest;

namespace {

class ManagementSwitch : public PreferencesTest {
protected:
    std::string projectPath() const { return gDirectories.getProjectsDir() + std::string("/single-storm.prj"); }

    // The version chosen in the list and stored by the sheet's OK, as a user does.
    void switchTo(const QString& version) {
        showPage("Projects");
        auto* versions = control<QComboBox>(CPageProject::ManagementVersion);
        ASSERT_NE(versions, nullptr);
        const int index = versions->findText(version);
        ASSERT_GE(index, 0);
        versions->setFocus();
        while (versions->currentIndex() != index)
            qt_testing::keyClick(versions, versions->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        QPushButton* ok = nullptr;
        for (auto* button : sheet().findChildren<QPushButton*>())
            if (button->text() == "OK") ok = button;
        ASSERT_NE(ok, nullptr);
        ok->click();
        ASSERT_EQ(gConfiguration->getManagementVersion(), version.toStdString());
    }

    std::string managementOf(project& p) {
        EXPECT_TRUE(p.writeManagementFile());
        return testing_support::readText(gDirectories.getRunsDir() + std::string("/p") +
                                         std::to_string(p.getRunNumber()) + ".man");
    }

    static int operationScenarios(const std::string& management) {
        const size_t at = management.find("  # Number of operation scenarios");
        if (at == std::string::npos) return -1;
        const size_t begin = management.rfind('\n', at) + 1;
        return std::stoi(management.substr(begin, at - begin));
    }
};

}  // namespace

TEST_F(ManagementSwitch, TheOpenProjectRunsAsOpenedFreshUnderTheNewVersion) {
    ASSERT_EQ(gConfiguration->getManagementVersion(), "98.4");
    project open(projectPath());
    const std::string under984 = managementOf(open);
    struct Step {
        const char* version;
        int operations;  // two tillages, and the four treatments after 98.4
    };
    for (const Step& step : {Step{"2017.1", 6}, Step{"98.4", 2}, Step{"2017.1", 6}}) {
        SCOPED_TRACE(step.version);
        switchTo(step.version);
        const std::string afterSwitch = managementOf(open);
        project fresh(projectPath());
        EXPECT_EQ(afterSwitch, managementOf(fresh));
        EXPECT_EQ(operationScenarios(afterSwitch), step.operations);
        if (std::string(step.version) == "98.4") {
            EXPECT_EQ(afterSwitch, under984);
        }
    }
}
