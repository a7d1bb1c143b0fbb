// The climate wizard's buttons and its pages' buttons reached as a user
// reaches them, by their captions, one step after the other: the page each
// leads to, the box it shows, the files it writes or removes and how the
// wizard ends. A new location walked forth and back to its climate, the
// parameter file sheet, and the observed-weather wizard of the climate dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/climate/wizard/CCliObserved.h"
#include "desktop/climate/wizard/CCliParm.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/ResourceIds.h"
#include "engine/inputs/StationPar.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateSandbox.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

namespace fs = std::filesystem;
using qt_testing::ModalDriver;
using route_table::Arm;
using route_table::both;
using route_table::Check;
using route_table::holds;
using route_table::Route;

// The tests change just the copies of this sample, never the file itself. The sheet test also
// relies on its latitude lying between 40 and 41.
const fs::path kWizardRoutesPar = fs::path(TROV_SOURCE_DIR) / "sample/stations/par/in120784.par";

// Fixture for routes, which are lists of steps made of a name, a Reach that acts and an Arm that
// yields the check. A Reach returns an empty string when it worked and otherwise the reason it did
// not. The steps capture the fixture, so they act on whatever wizard it holds when they run, not
// when the list is built.
class ClimateWizardRoutes : public desktop_testing::QtTest {
protected:
    ClimateWizardRoutes() {
        // Overwriting is allowed here because the sandbox may already hold a "temp.par". The copy
        // to own has no such option and throws if that file exists.
        fs::copy_file(kWizardRoutesPar, box.pluvex() / "temp.par", fs::copy_options::overwrite_existing);
        fs::copy_file(kWizardRoutesPar, own);
    }

    // Makes the wizard without showing it, so that a test can fill in state() before start(). A
    // second call destroys the earlier wizard, and page pointers taken from that one must not be
    // used afterwards.
    CClimWizard& open(int kind, const char* caption) {
        wizard = std::make_unique<CClimWizard>(QString::fromLatin1(caption), nullptr, kind);
        return *wizard;
    }
    void start() {
        wizard->show();
        QApplication::setActiveWindow(wizard.get());
    }

    // ---- where the user acts ----
    // The shown button of the wizard or its page with that caption (without its "&"), clicked.
    Route::Reach press(const char* caption) {
        // The caption pointer is kept, not copied, so it has to outlive the route; the callers
        // pass string literals.
        return [this, caption]() -> std::string {
            const std::string why = route_table::pressShown(wizard.get(), QString::fromLatin1(caption))();
            // Lets queued events run after a successful click, so that the check sees their
            // outcome. After a failed press the reason goes back at once.
            if (why.empty()) QCoreApplication::processEvents();
            return why;
        };
    }
    Route::Reach typeName(const char* name) {
        return [this, name]() -> std::string {
            QLineEdit* edit = wizard->locationPage()->nameEdit();
            edit->clear();
            qt_testing::keyClicks(edit, QString::fromLatin1(name));
            return {};
        };
    }
    void nameWestRidgeInIndiana() {
        // typeName() only builds the step and the second pair of parentheses runs it. Its result
        // is always empty, so nothing is lost by dropping it.
        static_cast<void>(typeName("West Ridge")());
        wizard->locationPage()->stateList()->setCurrentText("Indiana");
    }
    // The next file dialog chooses the path (or is cancelled, for an empty one).
    void chooses(const fs::path& path) {
        // Has to be called before the press that brings the dialog up, since the handler waits for
        // the next dialog.
        modals.then([path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            // A widget that is no file dialog is rejected too, so it does not stay open and hold
            // up the test.
            if (!dialog || path.empty()) return ModalDriver::reject(w);
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path.string()));
        });
    }
    // Puts a preparation in front of an action and runs both when the step's turn comes. A route's
    // list is built whole before its first step, so a dialog choice or a Yes/No answer set while
    // building it would be in place too early.
    Route::Reach then(std::function<void()> ready, Route::Reach reach) {
        return [ready, reach] {
            ready();
            return reach();
        };
    }

    // ---- what is seen ----
    std::string pageIs(int id) const {
        if (!wizard->isVisible()) return "the wizard closed";
        return wizard->currentId() == id ? std::string() : "on page " + std::to_string(wizard->currentId());
    }
    Arm onPage(int id) {
        return holdsThat([this, id] { return pageIs(id); });
    }
    Arm onPageSaying(int id, std::string caption) {
        return holdsThat([this, id, caption]() -> std::string {
            const std::string page = pageIs(id);
            if (!page.empty()) return page;
            // Any entry with the caption will do, not just the last. walk() clears the recorder
            // after each step, so within a walk a message from an earlier step cannot satisfy a
            // later one.
            for (const auto& e : rec.entries())
                if (e.caption == caption) return {};
            return "no \"" + caption + "\"";
        });
    }
    Arm ended(QDialog::DialogCode code) {
        return holdsThat([this, code]() -> std::string {
            // Visibility is tested first because a QDialog's result starts at 0, which equals
            // Rejected: an open wizard would otherwise pass as cancelled.
            if (wizard->isVisible()) return "still open on page " + std::to_string(wizard->currentId());
            return wizard->result() == code ? std::string() : "ended with " + std::to_string(wizard->result());
        });
    }
    Arm helpsWith(int page) {
        return holdsThat([this, page]() -> std::string {
            // Compares the latest topic only, because walk() clears rec but not this list, and
            // topics from earlier steps are still in it.
            if (!services.helpTopics.empty() && services.helpTopics.back() == res::dialogHelpTopic(page)) return {};
            return "no help on page " + std::to_string(page);
        });
    }
    // What is seen after the step, nothing noted before it.
    static Arm holdsThat(Check check) {
        return [check] { return check; };
    }

    // The steps one after the other on the wizard as it is.
    void walk(const std::vector<Route>& steps) {
        int unexpected = 0;
        // The first callback notes the number of unexpected dialogs and the last compares against
        // it, so a stray dialog fails the step that raised it and not every step after it.
        route_table::walk(
            steps, [this, &unexpected] { unexpected = modals.unexpected(); }, nullptr,
            [this, &unexpected] {
                // A handler still waiting here would otherwise answer a dialog of some later step.
                EXPECT_TRUE(modals.idle()) << "a dialog that was waited for did not come up";
                EXPECT_EQ(modals.unexpected(), unexpected) << "a dialog came up unasked";
                rec.clear();
            });
    }

    // West Ridge in Indiana with its own parameter file, on to the verification page.
    std::vector<Route> toTheVerification() {
        // Needs an AddLocation wizard already started and standing on its location page. A test
        // continues with a second walk() on the same wizard.
        return {
            {"a name, Indiana, Yes and Next", then([this] {
                 nameWestRidgeInIndiana();
                 wizard->locationPage()->yesButton()->click();
                 chooses(own);
             }, press("Next >")),
             onPage(res::ActualDataPage)},
            {"No and Next", then([this] { static_cast<void>(press("No")()); }, press("Next >")),
             onPage(res::ClimateParameterPage)},
        };
    }

    // Reads the file afresh on each call. An unreadable file gives -1, far outside the 0.01
    // tolerance around any latitude expected here, so it fails the comparison.
    float latitudeIn(const fs::path& file) const {
        stationPar par(file.string());
        return par.read() ? par.getLatitude() : -1.0f;
    }

    // Declared before own, whose initialiser calls box.root().
    climate_testing::ClimateSandbox box;
    const fs::path own = box.root() / "mine.par";
    trov::RecordingReporter rec;
    desktop_testing::RecordingAppServices services;
    ModalDriver modals;
    // Declared last and therefore destroyed first, while the recorder, the services and the
    // sandbox it may use still exist.
    std::unique_ptr<CClimWizard> wizard;
};

TEST_F(ClimateWizardRoutes, ANewLocationWalksForthAndBackToItsClimate) {
    open(ClimateWizardState::AddLocation, "Add Climate Station");
    start();
    // The parameter file goes into a folder named after the state, with the state code after a
    // space, while the climate file lies directly in the pluvex folder with an underscore before
    // the code.
    const fs::path par = box.pluvex() / "Indiana/West Ridge IN.par";
    const fs::path made = box.pluvex() / "West Ridge_IN.cli";
    CCliObserved* location = wizard->locationPage();
    // Each step starts from the page the one before it left, so the order matters. The three
    // spaces typed first count as no name. Each Next from the location page with Yes chosen opens
    // the file dialog again, even after Back, so each one needs its own chooses().
    walk({
        {"Next without a name", then([this] { static_cast<void>(typeName("   ")()); }, press("Next >")),
         onPageSaying(res::ClimateLocationPage, "Station name missing")},
        {"a name, Indiana and Yes", then([this] { nameWestRidgeInIndiana(); }, press("Yes")),
         holds([location] { return location->yesButton()->isChecked(); }, "Yes not chosen")},
        {"Next, the file dialog cancelled", then([this] { chooses({}); }, press("Next >")),
         both(onPage(res::ClimateLocationPage), holds([par] { return !fs::exists(par); }, "a file was made"))},
        {"Next, the own file chosen", then([this] { chooses(own); }, press("Next >")),
         both(onPage(res::ActualDataPage), holds([par] { return fs::exists(par); }, "no parameter file"))},
        {"Back on the question", press("< Back"), onPage(res::ClimateLocationPage)},
        {"Next again", then([this] { chooses(own); }, press("Next >")), onPage(res::ActualDataPage)},
        {"No", press("No"), onPage(res::ActualDataPage)},
        {"Next: no importer", press("Next >"), onPage(res::ClimateParameterPage)},
        {"Back from the verification", press("< Back"), onPage(res::ActualDataPage)},
        {"Next to the verification again", press("Next >"), onPage(res::ClimateParameterPage)},
        {"Help", press("Help"), helpsWith(res::ClimateParameterPage)},
        {"English Units", press("English Units"),
         holds([this] { return !wizard->parameterPage()->englishUnits(); }, "still English units")},
        {"Undo All Changes", press("Undo All Changes"), onPage(res::ClimateParameterPage)},
        {"Next to the build", press("Next >"), onPage(res::ClimateBuildPage)},
        {"Help on the build", press("Help"), helpsWith(res::ClimateBuildPage)},
        {"Back from the build", press("< Back"), onPage(res::ClimateParameterPage)},
        {"Next to the build again", press("Next >"), onPage(res::ClimateBuildPage)},
        {"Finish", press("Finish"),
         both(ended(QDialog::Accepted), holds([made] { return fs::exists(made); }, "no climate file"))},
    });
}

TEST_F(ClimateWizardRoutes, CancelOnTheVerificationRemovesTheNewLocationsFile) {
    open(ClimateWizardState::AddLocation, "Add Climate Station");
    start();
    const fs::path par = box.pluvex() / "Indiana/West Ridge IN.par";
    walk(toTheVerification());
    // The new parameter file already exists at this point, as it is made on leaving the location
    // page, so Cancel has something to remove.
    walk({
        {"Cancel", press("Cancel"),
         both(ended(QDialog::Rejected), holds([par] { return !fs::exists(par); }, "the new file stayed"))},
    });
}

// Finish onto a climate of the location's name: the question comes first, No keeps the
// earlier climate and the wizard open on its page, Yes then builds the new one.
TEST_F(ClimateWizardRoutes, FinishOntoAnEarlierClimateOfTheNameKeepsItOnNo) {
    open(ClimateWizardState::AddLocation, "Add Climate Station");
    start();
    const fs::path made = box.pluvex() / "West Ridge_IN.cli";
    const std::string earlier = "an earlier climate\n";
    // Written before the walk, so that Finish meets a climate of the same name.
    testing_support::writeText(made, earlier);
    const auto kept = [made, earlier] { return testing_support::readText(made) == earlier; };
    walk(toTheVerification());
    // The question carries the file's name as its caption, which is how the No step shows that it
    // was asked. Each Finish asks anew, so each step sets its own answer.
    walk({
        {"Next to the build", press("Next >"), onPage(res::ClimateBuildPage)},
        {"Finish, No to replacing", then([this] { rec.answerYesNo(false); }, press("Finish")),
         both(onPageSaying(res::ClimateBuildPage, "West Ridge_IN.cli"), holds(kept, "the earlier climate was replaced"))},
        {"Finish, Yes to replacing", then([this] { rec.answerYesNo(true); }, press("Finish")),
         both(ended(QDialog::Accepted), holds([kept] { return !kept(); }, "the climate was not built"))},
    });
}

// The parameter file sheet: OK asks before it writes; Cancel and No write nothing.
TEST_F(ClimateWizardRoutes, TheParameterSheetWritesOnlyAfterYes) {
    const fs::path file = box.pluvex() / "mine.par";
    const auto opened = [this, file] {
        // Restores the sample's values every time, so a latitude saved in one round cannot show up
        // in the next.
        fs::copy_file(own, file, fs::copy_options::overwrite_existing);
        open(ClimateWizardState::EditParameters, "View/Edit a PLUVEX Parameter File");
        // The path is relative to the pluvex folder and so names the copy made above.
        wizard->state().parFilePath = "mine.par";
        start();
        // The latitude typed in as a user does.
        QDoubleSpinBox* latitude = wizard->parameterPage()->box(CCliParm::LatitudeBox);
        // With the old text selected, typing replaces it; otherwise the digits would be inserted
        // into the present value.
        latitude->selectAll();
        qt_testing::keyClicks(latitude, QStringLiteral("41.5"));
        qt_testing::keyClick(latitude, Qt::Key_Tab);
    };
    const float before = latitudeIn(own);
    // These bounds keep the outcomes apart: the sample's 40.42 and the typed 41.5 differ by 1.08,
    // over a hundred times the tolerance, so a written file cannot pass for an untouched one.
    ASSERT_GT(before, 40.0f);
    ASSERT_LT(before, 41.0f);
    struct Case {
        const char* does;
        const char* button;
        int answers;  // 0 none, 1 Yes, 2 No
        // The latitude expected in the file afterwards: the sample's own unless Yes was answered.
        float latitude;
    };
    for (const Case c : {Case{"Cancel", "Cancel", 0, before}, Case{"OK, No", "OK", 2, before},
                         Case{"OK, Yes", "OK", 1, 41.5f}}) {
        SCOPED_TRACE(c.does);
        opened();
        if (c.answers) rec.answerYesNo(c.answers == 1);
        // The std::string makes this compare the text; two plain char pointers would be compared
        // by address.
        walk({{c.does, press(c.button),
               both(ended(c.button == std::string("OK") ? QDialog::Accepted : QDialog::Rejected),
                    holds([&] { return std::abs(latitudeIn(file) - c.latitude) < 0.01f; }, "latitude written wrong"))}});
        EXPECT_FALSE(wizard->button(QWizard::NextButton)->isVisible());
    }
    // Undo All Changes takes back what was typed.
    opened();
    walk({{"Undo All Changes", press("Undo All Changes"),
           holds([this, before] {
               return std::abs(wizard->parameterPage()->box(CCliParm::LatitudeBox)->value() - before) < 0.01;
           }, "the typed latitude stayed")}});
}

// The observed-weather wizard the climate dialog opens: the importer, then the daily data.
TEST_F(ClimateWizardRoutes, ObservedWeatherGoesThroughTheImporterToTheDailyPage) {
    open(ClimateWizardState::ImportDaily, "Import Actual Climate Data");
    // With the path given beforehand the importer needs no file dialog, and walk() would report
    // one as unasked.
    wizard->state().dailyDataPath = (box.climates() / "observed/fernhall.gds").string();
    start();
    const fs::path daily = box.pluvex() / "type6data.txt";
    // Removed first, so that finding it after Next proves this run wrote it. Removing a file that
    // is not there is no error.
    fs::remove(daily);
    // The first step does nothing itself. Its check tries to press Back and passes when press()
    // returns a reason, meaning no such button could be pressed.
    walk({
        {"no Back on the first page", [] { return std::string(); },
         holds([this] { return press("< Back")() != ""; }, "a Back button on the first page")},
        {"Next", press("Next >"),
         both(onPage(res::ClimateDailyPage), holds([daily] { return fs::exists(daily); }, "no daily data written"))},
        {"Back", press("< Back"), onPage(res::WeatherImportPage)},
        {"Next again", press("Next >"), onPage(res::ClimateDailyPage)},
        {"Finish", press("Finish"), ended(QDialog::Accepted)},
    });
}

}  // namespace
