// Every control of the climate dialog reached as a user reaches it (a button
// or radio by its caption, a key typed into the dialog, a list stepped with
// the arrow keys), with what it did: a file made or not, the dialog closed or
// kept, a dialog opened over it, the values and labels it shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/intlmap/CMapChooserDlg.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/ResourceIds.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateDialogTest.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

namespace fs = std::filesystem;
using qt_testing::ModalDriver;
using route_table::Arm;
using route_table::Check;
using route_table::Route;

// Supplies the parts of a route table row. A Reach performs the user's action and returns an empty
// text, or the reason it could not. An Arm prepares for the effect and returns the Check, which
// looks at the outcome and again returns an empty text or what is wrong. All of them are built
// while the table is written, before there is a dialog, so they hold the fixture and look up the
// current dialog when they run.
class ClimateDialogRoutes : public climate_testing::ClimateDialogTest {
protected:
    void SetUp() override {
        ClimateDialogTest::SetUp();
        box.installFakePicker();
        // The answer the fake map picker will give. Its second line names ASHCOMBE IN, the station
        // the "Map (US)" row expects to find chosen.
        testing_support::writeText(box.root() / "result.txt", "39.17,-85.90,IN,1\nIN,121030,3.2,1.0,ASHCOMBE IN\n");
        setenv("FAKE_STAPICK_RESULT", (box.root() / "result.txt").c_str(), 1);
    }
    void TearDown() override {
        ClimateDialogTest::TearDown();
        // The variable belongs to the whole process and would otherwise still name this sandbox's
        // file in later tests.
        unsetenv("FAKE_STAPICK_RESULT");
    }

    // ---- where the user acts, on the dialog the row opened ----
    // The shown button of that caption (radios and checks too), clicked.
    Route::Reach press(const char* caption) {
        // dlg is read when the row runs, because no dialog exists yet when the table is built; a
        // pointer taken earlier would be stale for each new row. The last pair of brackets runs
        // the Reach that pressShown returns.
        return [this, caption] { return route_table::pressShown(dlg.get(), QString::fromLatin1(caption))(); };
    }
    // Both presses act on the same dialog, so the second one starts from the state the first one
    // left.
    Route::Reach pressBoth(const char* first, const char* second) {
        return route_table::steps({press(first), press(second)});
    }
    Route::Reach typeKey(int key) {
        return [this, key]() -> std::string {
            route_table::typeKey(dlg.get(), key);
            return {};
        };
    }
    // An arrow key on a drop list, as a user steps through it.
    Route::Reach step(std::function<QComboBox*(CClidlg&)> list, int key) {
        return [this, list, key]() -> std::string {
            QComboBox* drop = list(*dlg);
            // A disabled list takes no keys. Saying so here names the real cause, where the row
            // would otherwise fail with its own message about the values.
            if (!drop->isEnabled()) return "greyed";
            drop->setFocus();
            qt_testing::keyClick(drop, key);
            return {};
        };
    }
    // close() takes the same way as the window's close box: QDialog answers the close event with
    // reject().
    Route::Reach closeBox() {
        return [this]() -> std::string {
            dlg->close();
            return {};
        };
    }

    // ---- what a control does ----
    // The dialog ends with that result and the new climate is there (or not).
    Arm ends(QDialog::DialogCode code, bool fileMade) {
        // The outer function runs before the user's action and the inner one after it, so whatever
        // the action will need has to be ready in the outer one.
        return [this, code, fileMade]() -> Check {
            // The question comes up during the press itself, so its answer must be waiting by
            // then. Where no file is expected nothing is queued.
            if (fileMade) rec.answerYesNo(true);  // use the new file in the project
            return [this, code, fileMade]() -> std::string {
                if (dlg->isVisible()) return "the dialog stayed open";
                if (dlg->result() != code) return "ended with " + std::to_string(dlg->result());
                // Works both ways: a file that should be there and is missing fails, and so does a
                // file left behind by a cancelled dialog.
                if (fs::exists(target) != fileMade) return fileMade ? "no climate file" : "a climate file was made";
                if (fileMade && dlg->climateFilePath() != target) return "handed back " + dlg->climateFilePath();
                if (!fileMade) return {};
                climate made;
                made.readHeader(target);
                // The header is read back from the new file, so a file that exists but holds
                // another station's climate does not pass.
                return made.getStation() == "FERNHALL RIDGE IN" ? std::string() : "not the chosen station's climate";
            };
        };
    }
    // The help topic of the climate dialog was asked for.
    Arm helps() {
        return [this]() -> Check {
            // The recorder lives as long as the fixture, so topics asked for in an earlier row are
            // dropped before this one acts.
            services.helpTopics.clear();
            return [this]() -> std::string {
                // Compares the whole list, so the topic must have been asked for exactly once and
                // no other with it.
                if (services.helpTopics == std::vector<int>{res::dialogHelpTopic(CClidlg::kResource)}) return {};
                return "help topics asked: " + std::to_string(services.helpTopics.size());
            };
        };
    }
    // A dialog of that class comes up over the climate dialog; it is closed with Cancel.
    Arm opens(const char* className) { return route_table::opens(modals, className); }
    // The condition holds afterwards, the dialog still open.
    Arm shows(std::function<bool(CClidlg&)> condition, std::string what) {
        // There is nothing to prepare for a change of display, so the outer function just hands on
        // the check. A dialog that closed is reported first, as its values would no longer tell
        // what the user sees.
        return [this, condition, what]() -> Check {
            return [this, condition, what]() -> std::string {
                if (!dlg->isVisible()) return "the dialog closed";
                return condition(*dlg) ? std::string() : what;
            };
        };
    }
    // Reads a label or a line edit alike. Any other widget gives an empty text, and so does a null
    // pointer, since qobject_cast turns null into null.
    static std::string text(const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
        if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
        return {};
    }
    Arm label(int id, std::string wanted) {
        return shows([id, wanted](CClidlg& d) { return text(d.label(id)) == wanted; }, "label " + std::to_string(id) +
                                                                                          " is not \"" + wanted + "\"");
    }

    // Each row on a dialog opened afresh on the sample's continuous climate.
    void walk(const std::vector<Route>& routes) {
        // Shared by the two functions below: the first notes the count before the row acts, the
        // second compares it afterwards.
        int unexpected = 0;
        route_table::walk(
            routes,
            [this, &unexpected] {
                // The climate of the previous row would otherwise count as made by this one.
                // Removing a file that is not there is no error.
                fs::remove(target);
                rec.clear();
                dlg = std::make_unique<CClidlg>(&header, header.getFilePath(), false, nullptr, false);
                dlg->show();
                // The driver keeps counting over all rows, so the number is noted here and a rise
                // is charged to the row that caused it.
                unexpected = modals.unexpected();
            },
            [this, &unexpected] {
                EXPECT_TRUE(modals.idle()) << "a dialog that was waited for did not come up";
                EXPECT_EQ(modals.unexpected(), unexpected) << "a dialog came up unasked";
                // The message after << is built just when the check fails, so front() is not
                // called on an empty list. A row that expects an error has to clear it in its own
                // check.
                EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().text;
                dlg.reset();
            });
    }

    desktop_testing::RecordingAppServices services;
    ModalDriver modals;
    // Declared last and therefore destroyed first, while the recorder and the driver it may still
    // use exist.
    std::unique_ptr<CClidlg> dlg;
};

TEST_F(ClimateDialogRoutes, EveryButtonKeyAndListReachesItsEffect) {
    // Gives a function that finds the edit with that id on the dialog passed to it, so the lookup
    // waits until a row runs.
    const auto edit = [](int id) { return [id](CClidlg& d) { return d.edit(id); }; };
    // A row is its name, the user's action and the expected effect. Values are traced from the
    // sample climate: the units row expects 76.2 because 3 in/hr times 25.4 is 76.2 mm/hr, and the
    // row that goes to a storm and back expects the 2 years the file had, not the storm's 6/1/1.
    const std::vector<Route> routes = {
        {"OK", press("OK"), ends(QDialog::Accepted, true)},
        {"Save As", press("Save As"), ends(QDialog::Accepted, true)},
        {"Cancel", press("Cancel"), ends(QDialog::Rejected, false)},
        {"Escape", typeKey(Qt::Key_Escape), ends(QDialog::Rejected, false)},
        {"the close box", closeBox(), ends(QDialog::Rejected, false)},
        {"Help", press("Help"), helps()},
        {"F1", typeKey(Qt::Key_F1), helps()},
        {"Single Storm", press("Single Storm"),
         shows([](CClidlg& d) { return text(d.label(1098)) == "Date of Storm(mm/dd/yyyy):" && d.edit(1023)->isEnabled() &&
                                       text(d.edit(1000)) == "6/1/1" && text(d.label(1099)) == "Storm Amount (in):"; },
               "no single storm values")},
        {"TR-55 Storm", press("TR-55 Storm"),
         shows([](CClidlg& d) { return text(d.label(1098)) == "Date of Storm(mm/dd/yyyy):" && !d.edit(1023)->isEnabled(); },
               "no design storm values")},
        {"Actual Daily Data", press("Actual Daily Data"),
         shows([](CClidlg& d) { return !d.edit(1000)->isEnabled() && d.edit(1022)->isEnabled(); }, "years still open")},
        {"Breakpoint Data", press("Breakpoint Data"),
         shows([](CClidlg& d) { return d.climateType() == ClimateType::Breakpoint && !d.edit(1000)->isEnabled(); },
               "not breakpoint")},
        // Back from a storm: the years the file had, not the storm's date.
        {"Single Storm, then PLUVEX Generated (Cont)", pressBoth("Single Storm", "PLUVEX Generated (Cont)"),
         shows([](CClidlg& d) { return text(d.label(1098)) == "Years of Simulation:" && text(d.edit(1000)) == "2"; },
               "not the continuous years")},
        {"Use English Units", press("Use English Units"),
         shows([](CClidlg& d) { return text(d.label(1101)) == "Max Intensity (mm/hr):" && text(d.edit(1024)) == "76.2"; },
               "no metric intensity")},
        {"Random Number Seed", press("Random Number Seed"),
         shows([](CClidlg& d) { return d.seedEdit()->isEnabled(); }, "the seed stays greyed")},
        {"up to Ver 4.3", step([](CClidlg& d) { return d.versionList(); }, Qt::Key_Up),
         shows([](CClidlg& d) {
             // Going up one entry lands on Ver 4.3, for which the interpolation and the seed are
             // closed.
             return d.versionList()->currentText() == "Ver 4.3" && !d.interpolationList()->isEnabled() &&
                    !d.seedCheck()->isEnabled();
         }, "version 5 options still open")},
        {"down the stations", step([](CClidlg& d) { return d.stationList(); }, Qt::Key_Down),
         shows([](CClidlg& d) { return d.stationList()->currentText() == "KESTREL HOLLOW IN"; }, "station not moved")},
        {"down the states", step([](CClidlg& d) { return d.stateList(); }, Qt::Key_Down),
         shows([](CClidlg& d) {
             // findText gives a negative index for a missing entry, so both the state and its
             // stations must have changed. A new state name over Indiana's old stations would
             // fail.
             return d.stateList()->currentText() != "Indiana" && d.stationList()->findText("FERNHALL RIDGE IN") < 0;
         }, "the stations are still Indiana's")},
        {"Map (US)", press("Map (US)"),
         shows([](CClidlg& d) { return d.stationList()->currentText() == "ASHCOMBE IN"; }, "the picked station not chosen")},
        {"Map (Intl)", press("Map (Intl)"), opens("CMapChooserDlg")},
        // A typed storm amount goes through the generation's checks.
        {"Single Storm with a bad date, then OK",
         [this, edit] {
             // The reason is kept, and OK is pressed just when the storm type could be chosen;
             // otherwise the row reports that reason.
             std::string why = press("Single Storm")();
             edit(1000)(*dlg)->setText("6-1-2001");
             return why.empty() ? press("OK")() : why;
         },
         [this]() -> Check {
             return [this]() -> std::string {
                 if (!dlg->isVisible()) return "the dialog closed";
                 if (fs::exists(target)) return "a climate file was made";
                 for (const auto& e : rec.entries())
                     if (e.text == "Please enter a correct format for the date") {
                         // This error is the expected one. It is cleared here because the closing
                         // step of walk() accepts no errors at all.
                         rec.clear();
                         return {};
                     }
                 return "no message about the date";
             };
         }},
    };
    // Runs the rows in one test, with a dialog of its own for each.
    walk(routes);
}

}  // namespace
