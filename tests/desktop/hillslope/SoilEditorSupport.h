/*
 * Gives each test a private installation under a temporary folder, so a soil can be opened, edited
 * and saved without touching the sample files. The fixture points the session globals at that
 * folder and replaces the Save As and colour choosers with ones that answer from its own fields. A
 * test queues its answers, opens a soil, and then drives the dialog through the helpers, which use
 * the dialog made last and so need that opening first. Teardown closes the dialog before it puts
 * the previous choosers and configuration back.
 */
#pragma once
// Soil editor tests: a soils folder holding copies of the sample soils (and
// soils written by a test), a session configuration for the rock conductivities,
// the reporter and services recorded, and scripted Save As and colour choices.

#include <QCoreApplication>
#include <QLineEdit>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ColourChooser.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/hillslope/soil/CSoildlgIds.h"
#include "desktop/hillslope/soil/SoilColourSwatch.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Soil.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"
#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace soil_editor_testing {

namespace fs = std::filesystem;

// Each name must exist in the installation's soils folder: the copy in SetUp throws on a missing
// file.
inline const char* const kSampleSoils[] = {"brackenmoor_sandy_loam.sol", "fenwick_loam_over_till.sol",
                                           "greyrock_shallow_loam_7778.sol", "harrowfield_silt_loam.sol",
                                           "old_quarry_clay_loam.sol", "tamsin_silt_loam_7777.sol"};

// A 95.7 soil of five layers with model-calculated interrill erodibility.
inline constexpr const char* kFiveLayers =
    "95.7\n#\n# five layers\n#\nFive layers for the editor\n1 1\n"
    "'Five layer loam'\t\t'loam'\t5 \t0.2000 \t0.7500 \t0.0000 \t0.0060 \t3.0000 \t5.0000\n"
    "\t100.000 \t40.000 \t20.000 \t3.000 \t15.000 \t1.000\n"
    "\t200.000 \t41.000 \t21.000 \t2.000 \t14.000 \t2.000\n"
    "\t400.000 \t42.000 \t22.000 \t1.000 \t13.000 \t3.000\n"
    "\t800.000 \t43.000 \t23.000 \t0.500 \t12.000 \t4.000\n"
    "\t1600.000 \t44.000 \t24.000 \t0.250 \t11.000 \t5.000\n"
    "214  180  120\n";

class SoilEditorTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        install = (tmp.path() / "install").string();
        soils = install + "/data/soils";
        fs::create_directories(soils);
        for (const char* name : kSampleSoils)
            fs::copy_file(fs::path(TROV_INSTALL_DIR) / "data/soils" / name, fs::path(soils) / name);
        // Copying a file carries its permissions along, so copies of read-only samples could not
        // be overwritten without this.
        testing_support::makeWritable(soils);
        testing_support::writeText(soils + "/five_layers.sol", kFiveLayers);
        gDirectories.set(install, install, install);
        previousConfiguration_ = gConfiguration;
        gConfiguration = new Configuration(install);
        // Answers are used in order, one per request, and an empty queue answers nothing. With one
        // path queued, the first request gets it, the second gets nullopt, and saveDialogs ends at
        // 2.
        previousChooser_ = CSaveCheckFileDlg::setChooser([this](const CSaveCheckFileDlg&) {
            ++saveDialogs;
            if (saveAnswers.empty()) return std::optional<std::string>();
            auto answer = saveAnswers.front();
            saveAnswers.pop_front();
            return answer;
        });
        // The answer is read when a colour is asked for, so a test may set it at any time before
        // that.
        previousColour_ = setColourChooser([this](const QColor&, QWidget*) { return colourAnswer; });
    }
    void TearDown() override {
        // The dialog goes first, while the soil, configuration and choosers it was opened with
        // still exist. The choosers must then be restored because their lambdas capture this
        // fixture.
        dialog.reset();
        setColourChooser(previousColour_);
        CSaveCheckFileDlg::setChooser(previousChooser_);
        delete gConfiguration;
        gConfiguration = previousConfiguration_;
    }

    std::string soilPath(const std::string& name) const { return soils + "/" + name; }

    // The editor on a soil of the folder, read into `held` (the caller's soil), shown.
    CSoildlg& open(const std::string& name, bool english = false) {
        held = std::make_unique<soil>(soilPath(name));
        // The dialog is given a raw pointer, so `held` keeps ownership and has to outlive it.
        dialog = std::make_unique<CSoildlg>(held.get(), english);
        dialog->show();
        QCoreApplication::processEvents();
        return *dialog;
    }

    QLineEdit* edit(int id) const { return dialog->edit(id); }
    QString cell(int row, int column) const { return dialog->grid()->getItemText(row, column); }
    // Types into a field as the user does (replacing its text).
    void type(int id, const QString& text) {
        QLineEdit* e = edit(id);
        e->selectAll();
        // Deleting the selection first means an empty text leaves the field blank.
        qt_testing::keyClick(e, Qt::Key_Delete);
        qt_testing::keyClicks(e, text);
    }
    // A grid cell changed by the user.
    void typeCell(int row, int column, const QString& text) {
        dialog->grid()->setItemText(row, column, text);
        // The signal is emitted by hand so that whatever listens for a user's edit runs after the
        // new text is in place.
        emit dialog->grid()->cellEdited(row, column);
    }
    // Chooses the soil list's entry of that name as the user does.
    void choose(const std::string& listName) {
        CMultiSubCombo* list = dialog->soilList();
        for (int i = 0; i < list->count(); ++i) {
            const auto e = list->entry(i);
            if (e && e->name == listName) {
                list->setCurrentIndex(i);
                // Qt combo boxes emit activated for a user's choice, not for setCurrentIndex, so
                // it is sent here as well.
                emit list->activated(i);
                return;
            }
        }
        // This failure is not fatal: the test goes on with the selection unchanged.
        ADD_FAILURE() << "no entry " << listName;
    }
    std::string currentListName() const {
        const auto e = dialog->soilList()->entry(dialog->soilList()->currentIndex());
        // An index without an entry gives an empty name.
        return e ? e->name : std::string();
    }

    // Set SOIL_EDITOR_PNG_DIR to look at the editor.
    void look(const std::string& name) {
        if (const char* dir = std::getenv("SOIL_EDITOR_PNG_DIR")) {
            // Pending events are handled first so that the picture shows the latest state.
            QCoreApplication::processEvents();
            dialog->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
        }
    }

    testing_support::TempDir tmp;
    std::string install, soils;
    trov::RecordingReporter reporter;
    desktop_testing::RecordingAppServices services;
    std::unique_ptr<soil> held;
    std::unique_ptr<CSoildlg> dialog;
    std::deque<std::optional<std::string>> saveAnswers;
    int saveDialogs = 0;
    std::optional<QColor> colourAnswer;

private:
    Configuration* previousConfiguration_ = nullptr;
    CSaveCheckFileDlg::Chooser previousChooser_;
    ColourChooser previousColour_;
};

}  // namespace soil_editor_testing
