#pragma once
// Project wizard tests: a session on a copy of the sample data (with the
// PLUVEX stand-in and the station archive), the wizard's controls by number,
// typing into a field as a user does, and a look at a page as a PNG.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWizard>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/wizard/CProjWizCliDlg.h"
#include "desktop/hillslope/wizard/CProjWizPrjDlg.h"
#include "desktop/hillslope/wizard/CProjWizSolDlg.h"
#include "desktop/hillslope/wizard/CProjWizard.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/platform/qt/QtTestSupport.h"

namespace project_wizard_testing {

namespace fs = std::filesystem;

// Replaces the field's text by typing, then leaves the field.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    qt_testing::keyClick(edit, Qt::Key_Backspace);
    qt_testing::keyClicks(edit, text);
    emit edit->editingFinished();
}
inline void chooseIn(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
inline void press(QWizard& wizard, QWizard::WizardButton which) {
    wizard.button(which)->click();
    QCoreApplication::processEvents();
}
// Page 1 on the sample station of Indiana.
inline void chooseStation(CProjWizard& wizard) {
    chooseIn(wizard.climatePage()->stateList(), QStringLiteral("Indiana"));
    chooseIn(wizard.climatePage()->stationList(), QStringLiteral("FERNHALL RIDGE IN"));
}
// Through all pages to Finish with the project name and years given, on the
// soil of that list name when one is given.
inline void walkToFinish(CProjWizard& wizard, const QString& name, const QString& years = QStringLiteral("2"),
                         const QString& soil = {}) {
    chooseStation(wizard);
    press(wizard, QWizard::NextButton);
    press(wizard, QWizard::NextButton);
    press(wizard, QWizard::NextButton);
    ASSERT_EQ(wizard.currentPage(), wizard.soilPage());
    if (!soil.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(chooseIn(wizard.soilPage()->fileList(), soil));
    }
    press(wizard, QWizard::NextButton);
    ASSERT_EQ(wizard.currentPage(), wizard.projectPage());
    typeInto(wizard.projectPage()->yearsEdit(), years);
    typeInto(wizard.projectPage()->projectEdit(), name);
    press(wizard, QWizard::FinishButton);
}

class ProjectWizardTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        const fs::path from = TROV_INSTALL_DIR;
        install = tmp.str();
        fs::copy(from / "data", tmp / "data", fs::copy_options::recursive);
        fs::create_directories(tmp / "trovdesk");
        fs::create_directories(tmp / "runs");
        for (const char* f : {"database.txt", "default.pro", "trovdesk.cfg", "urls.txt", "filelistwr.txt"})
            if (fs::exists(from / "trovdesk" / f)) fs::copy_file(from / "trovdesk" / f, tmp / "trovdesk" / f);
        fs::create_symlink(from / "trovdesk/maptrovzlib.so", tmp / "trovdesk/maptrovzlib.so");
        unsetenv("PLUVEX_STANDIN_FAIL");
        ASSERT_EQ(initInterface(install + "/trovdesk/database.txt", install, install, install), 1);
        ASSERT_TRUE(initConfiguration());
    }
    void TearDown() override {
        unsetenv("PLUVEX_STANDIN_FAIL");
        termInterface();
        fs::current_path(oldDir);
    }

    template <class W>
    static W* control(QWidget* page, int id) {
        return page->findChild<W*>(res::controlName(id));
    }
    static void type(QLineEdit* edit, const QString& text) { typeInto(edit, text); }
    static void choose(QComboBox* combo, const QString& text) { chooseIn(combo, text); }
    // Set PROJECT_WIZARD_PNG_DIR to look at the pages.
    static void look(QWizard& wizard, const std::string& name) {
        if (const char* dir = std::getenv("PROJECT_WIZARD_PNG_DIR")) {
            QCoreApplication::processEvents();
            wizard.grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
        }
    }
    fs::path projects() const { return tmp / "data/projects"; }
    fs::path generator() const { return tmp / "data/climates/pluvex"; }

    testing_support::TempDir tmp;
    std::string install;
    fs::path oldDir = fs::current_path();
    trov::RecordingReporter rec;
};

}  // namespace project_wizard_testing
