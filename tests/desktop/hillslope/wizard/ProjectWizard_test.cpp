/*
 * Drives the project wizard page by page the way a user would, with button presses, list choices
 * and typed text, then checks what the pages show, which messages were raised and which files
 * exist afterwards. Each test gets its own wizard from the fixture, while `rec` collects the
 * messages and supplies the yes/no answers, so an answer is set before the press that asks.
 * Finishing and generating are separate steps: Finish accepts the dialog, and the test then calls
 * `generateFiles()` itself. The last test leaves the pages out and calls the generation class
 * directly.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "desktop/hillslope/wizard/CProjWizCliDlg.h"
#include "desktop/hillslope/wizard/CProjWizManDlg.h"
#include "desktop/hillslope/wizard/CProjWizPrjDlg.h"
#include "desktop/hillslope/wizard/CProjWizSlpDlg.h"
#include "desktop/hillslope/wizard/CProjWizSolDlg.h"
#include "desktop/hillslope/wizard/ProjectWizardGeneration.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "tests/desktop/hillslope/ProjectWizardSupport.h"

namespace {

using namespace project_wizard_testing;
using testing_support::readText;
using testing_support::writeText;

// The helpers below share their names with free functions in `project_wizard_testing` and hide
// them inside the tests, so each one forwards with a qualified call. Without the qualifier the
// name would resolve to the member itself.
class ProjectWizardFlow : public ProjectWizardTest {
protected:
    void SetUp() override {
        ProjectWizardTest::SetUp();
        wizard = std::make_unique<CProjWizard>(QStringLiteral("Project Wizard"));
        wizard->show();
        // Delivers the pending show events, so a test starts with the first page already up.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The wizard has to go before the base teardown. Left to the member's destructor, it would
        // outlive `TearDown()`.
        wizard.reset();
        ProjectWizardTest::TearDown();
    }

    QWizardPage* current() const { return wizard->currentPage(); }
    void press(QWizard::WizardButton which) { project_wizard_testing::press(*wizard, which); }
    void chooseStation() { project_wizard_testing::chooseStation(*wizard); }
    void walkToFinish(const QString& name, const QString& years = QStringLiteral("2")) {
        project_wizard_testing::walkToFinish(*wizard, name, years);
    }

    std::unique_ptr<CProjWizard> wizard;
};

TEST_F(ProjectWizardFlow, PagesOpenOnTheirDefaults) {
    EXPECT_EQ(wizard->windowTitle(), "Project Wizard");
    EXPECT_EQ(current()->title(), "Climate Selection - step 1 of 5");
    EXPECT_GT(wizard->climatePage()->stateList()->count(), 50);
    // The station picked here decides the file name, the parameter file and the station name
    // checked on later pages.
    chooseStation();
    EXPECT_EQ(wizard->getNewClimateFile(), "FERNHALL RIDGE IN.CLI");
    EXPECT_EQ(wizard->getStationFile(), "in120784.par");
    EXPECT_EQ(wizard->climatePage()->climateFileEdit()->text(), "FERNHALL RIDGE IN.CLI");
    EXPECT_FALSE(wizard->climatePage()->climateFileEdit()->isEnabled());
    look(*wizard, "page1_climate");

    press(QWizard::NextButton);
    EXPECT_EQ(wizard->getStationName(), "FERNHALL RIDGE IN");
    CProjWizSlpDlg* slopePage = wizard->slopePage();
    EXPECT_EQ(current(), slopePage);
    EXPECT_EQ(wizard->getSlopeFile(), "Uniform10.SLP");
    EXPECT_FALSE(wizard->isMetric());
    EXPECT_EQ(control<QLabel>(slopePage, CProjWizSlpDlg::LengthLabel)->text(), "Length ( ft ) :");
    ASSERT_NE(slopePage->chart(), nullptr);
    EXPECT_EQ(slopePage->chart()->pointCount(1), 50);
    EXPECT_EQ(slopePage->chart()->xLabel(), "Distance  ( f t )");
    look(*wizard, "page2_slope");

    press(QWizard::NextButton);
    EXPECT_EQ(current()->title(), "Management Selection - step 3 of 5");
    EXPECT_FALSE(wizard->getManagementName().empty());
    // The description opens with the management's name and a blank line, so this ties the text
    // shown to the record actually selected.
    EXPECT_TRUE(control<QLabel>(current(), CProjWizManDlg::DescriptionText)
                    ->text()
                    .startsWith(QString::fromStdString(wizard->getManagementName() + "\n\n")));
    look(*wizard, "page3_management");
    press(QWizard::NextButton);
    EXPECT_EQ(current()->title(), "Soil Selection - step 4 of 5");
    EXPECT_FALSE(wizard->getChosenSoil().empty());
    EXPECT_TRUE(control<QLabel>(current(), CProjWizSolDlg::DescriptionText)->text().contains("Comment:"));
    look(*wizard, "page4_soil");
    press(QWizard::NextButton);
    CProjWizPrjDlg* last = wizard->projectPage();
    // The untouched defaults, in feet because the wizard is not metric. The generated files hold
    // the same 100 ft as 30.48.
    EXPECT_EQ(last->text(CProjWizPrjDlg::SlopeSummaryText)->text(),
              "Length 100.0ft, Width 100.0ft, Shape Uniform(10.00%)");
    EXPECT_EQ(last->text(CProjWizPrjDlg::StationText)->text(), "FERNHALL RIDGE IN");
    EXPECT_GE(last->yearsEdit()->text().toInt(), 1);
    look(*wizard, "page5_project");

    // Four steps back lead from page five to page one, where the station chosen at the start must
    // still be selected.
    press(QWizard::BackButton);
    press(QWizard::BackButton);
    press(QWizard::BackButton);
    press(QWizard::BackButton);
    EXPECT_EQ(wizard->climatePage()->stationList()->currentText(), "FERNHALL RIDGE IN");
    // Nothing cleared the recorder on the way, so this covers the whole walk forward and back.
    EXPECT_TRUE(rec.empty());
}

TEST_F(ProjectWizardFlow, OpensOnAStateWithStationsAndStaysOnAStateWithout) {
    CProjWizCliDlg* page = wizard->climatePage();
    // Alabama sorts first but has no station in the sample.
    ASSERT_EQ(page->stateList()->itemText(0), "Alabama");
    // The opening state is not simply the first item: the list starts with Alabama, yet the wizard
    // opens on a state that has stations.
    EXPECT_EQ(page->stateList()->currentText(), "Canada");
    EXPECT_GT(page->stationList()->count(), 0);
    EXPECT_FALSE(wizard->getStationFile().empty());
    EXPECT_FALSE(page->climateFileEdit()->text().isEmpty());
    look(*wizard, "page1_opening");

    // A state without stations can still be chosen by hand. The page keeps it with an empty
    // station list, and the refusal comes only at Next.
    chooseIn(page->stateList(), QStringLiteral("Alabama"));
    EXPECT_EQ(page->stationList()->count(), 0);
    press(QWizard::NextButton);
    EXPECT_EQ(current(), page);
    EXPECT_TRUE(rec.hasError("Climate Selection",
                             "No climate stations are installed for Alabama.\nPlease select another state."));
    // Drops the expected error, so the final check speaks only for the second attempt.
    rec.clear();
    chooseStation();
    press(QWizard::NextButton);
    EXPECT_EQ(current(), wizard->slopePage());
    EXPECT_EQ(wizard->getState(), "Indiana");
    EXPECT_TRUE(rec.empty());
}

TEST_F(ProjectWizardFlow, SlopePageConvertsUnitsNamesTheFileAndRefusesBadValues) {
    press(QWizard::NextButton);  // no climate file of the first station's name to ask about
    EXPECT_TRUE(rec.empty());
    CProjWizSlpDlg* page = wizard->slopePage();
    auto* english = control<QCheckBox>(page, CProjWizSlpDlg::EnglishBox);
    // Unticking the box converts the value as well as the label: 100 ft x 0.3048 = 30.48 m. The
    // second click must bring back exactly 100, with no rounding left over.
    english->click();
    EXPECT_EQ(control<QLineEdit>(page, CProjWizSlpDlg::LengthEdit)->text(), "30.48");
    EXPECT_EQ(control<QLabel>(page, CProjWizSlpDlg::WidthLabel)->text(), "Width ( m ) :");
    EXPECT_TRUE(wizard->isMetric());
    english->click();
    EXPECT_EQ(control<QLineEdit>(page, CProjWizSlpDlg::LengthEdit)->text(), "100");

    auto* steepness = control<QLineEdit>(page, CProjWizSlpDlg::SteepnessEdit);
    // The file name follows shape and steepness: 12.50 loses its trailing zero and its point
    // becomes an underscore, giving `12_5`. Changing the shape afterwards swaps only the front
    // part.
    type(steepness, "12.50");
    EXPECT_EQ(control<QLineEdit>(page, CProjWizSlpDlg::SlopeFileEdit)->text(), "Uniform12_5.SLP");
    choose(control<QComboBox>(page, CProjWizSlpDlg::ShapeList), "Convex");
    EXPECT_EQ(wizard->getSlopeFile(), "Convex12_5.SLP");

    // One bad value per row. The 200.5 lies just above the upper limit, and 0 shows that a width
    // must be strictly positive.
    const struct {
        const char* field;
        int control;
        const char* text;
    } refusals[] = {{"200.5", CProjWizSlpDlg::SteepnessEdit, "Slope steepness must be between 0 and 200."},
                    {"0", CProjWizSlpDlg::WidthEdit, "Slope length and width must both be greater than 0."}};
    for (const auto& r : refusals) {
        type(control<QLineEdit>(page, r.control), r.field);
        rec.clear();
        press(QWizard::NextButton);
        EXPECT_EQ(current(), page) << current()->title().toStdString();
        EXPECT_TRUE(rec.hasError("Error", r.text)) << r.field << (rec.empty() ? "" : rec.entries().front().text);
        // 100 is valid for both fields, so the next row can fail only on its own value.
        type(control<QLineEdit>(page, r.control), "100");
    }
    // The limit itself is accepted: 200 passes where 200.5 was refused.
    type(steepness, "200");
    press(QWizard::NextButton);
    EXPECT_EQ(current(), wizard->managementPage());
}

TEST_F(ProjectWizardFlow, FinishGeneratesAProjectTheEngineReads) {
    // A fatal assertion inside a helper returns only from that helper, so the wrapper is needed to
    // stop the test here too.
    ASSERT_NO_FATAL_FAILURE(walkToFinish("wizard-field"));
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    ASSERT_TRUE(wizard->generateFiles()) << (rec.errors().empty() ? "" : rec.errors().front().text);
    EXPECT_EQ(wizard->getProjectPath(), "wizard-field.prj");

    // Read back with the engine's own class, which gives the width in metres (100 ft = 30.48 m)
    // although the project is marked as not metric.
    const slope written((tmp / "data/slopes/Uniform10.SLP").string());
    EXPECT_EQ(written.getErrorCount(), 0);
    EXPECT_EQ(written.getPointCount(), 2);
    EXPECT_NEAR(written.getWidth(), 30.48f, 1e-3);
    EXPECT_TRUE(fs::exists(generator() / "FERNHALL RIDGE IN.CLI"));
    // Matches five consecutive lines, so their order counts as well as their content.
    EXPECT_NE(readText(generator() / "clifile.tmp").find("5\n1\n2\nTmpOut.cli\nn\n"), std::string::npos);

    project p((projects() / "wizard-field.prj").string());
    ASSERT_TRUE(p.isValid()) << p.takeErrorMessage();
    EXPECT_NEAR(p.getLength(), 30.48f, 1e-3);
    EXPECT_FALSE(p.isMetric());
    ASSERT_NE(p.getClimate(), nullptr);
    EXPECT_EQ(p.soilSectionCount(), 1);
    EXPECT_EQ(p.managementSectionCount(), 1);
    EXPECT_TRUE(rec.errors().empty());
}

TEST_F(ProjectWizardFlow, AnExistingClimateOfTheDefaultNameIsReplacedOnlyWhenTheUserAgrees) {
    const fs::path existing = generator() / "FERNHALL RIDGE IN.CLI";
    // Marker text that shows later whether the file was left alone or overwritten.
    writeText(existing, "mine\n");
    chooseStation();
    rec.answerYesNo(false);
    press(QWizard::NextButton);
    EXPECT_EQ(current(), wizard->climatePage());
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_NE(rec.entries().front().text.find("FERNHALL RIDGE IN.CLI already exists"), std::string::npos);
    EXPECT_EQ(readText(existing), "mine\n");

    rec.clear();
    rec.answerYesNo(true);
    press(QWizard::NextButton);
    EXPECT_EQ(current(), wizard->slopePage());
    press(QWizard::BackButton);
    press(QWizard::NextButton);  // agreed once for this name
    // Still the one question from the first Next: going back and forward again does not repeat it.
    EXPECT_EQ(rec.entries().size(), 1u);
    // Three presses lead from the slope page through management and soil to the project page.
    press(QWizard::NextButton);
    press(QWizard::NextButton);
    press(QWizard::NextButton);
    type(wizard->projectPage()->yearsEdit(), "1");
    type(wizard->projectPage()->projectEdit(), "replaced");
    press(QWizard::FinishButton);
    ASSERT_TRUE(wizard->generateFiles());
    EXPECT_NE(readText(existing), "mine\n");
}

TEST_F(ProjectWizardFlow, AFailedGeneratorRunLeavesNoProject) {
    setenv("PLUVEX_STANDIN_FAIL", "nooutput", 1);
    ASSERT_NO_FATAL_FAILURE(walkToFinish("failing"));
    EXPECT_TRUE(fs::exists(projects() / "failing.prj"));  // the name check made it
    EXPECT_FALSE(wizard->generateFiles());
    EXPECT_TRUE(rec.hasError("Error", "Failed in generating climate file!"));
    // A failed run takes back the project file that Finish had created, and no slope file remains
    // either.
    EXPECT_FALSE(fs::exists(projects() / "failing.prj"));
    EXPECT_FALSE(fs::exists(tmp / "data/slopes/Uniform10.SLP"));
}

// The counterpart of the previous test: this project existed before the wizard ran, so the cleanup
// after a failure must not delete or alter it.
TEST_F(ProjectWizardFlow, AnExistingProjectIsKeptWhenGenerationFails) {
    writeText(projects() / "kept.prj", "Version = 98.6\n");
    setenv("PLUVEX_STANDIN_FAIL", "nooutput", 1);
    // Agrees to the replace question that Finish asks about the existing project.
    rec.answerYesNo(true);
    // The typed extension gives way to `.prj`, so `kept.txt` lands on the existing `kept.prj`.
    ASSERT_NO_FATAL_FAILURE(walkToFinish("kept.txt"));
    EXPECT_EQ(wizard->getProjectPath(), "kept.prj");
    EXPECT_FALSE(wizard->generateFiles());
    EXPECT_EQ(readText(projects() / "kept.prj"), "Version = 98.6\n");
}

TEST_F(ProjectWizardFlow, FinishChecksYearsAndName) {
    writeText(projects() / "taken.prj", "x\n");
    const struct {
        const char* years;
        const char* name;
        const char* text;
    } refusals[] = {{"0", "new", "Invalid years input!"},
                    {"2", "", "Please give a name to the project!"},
                    {"2", "taken", "The specified file has already existed, do you want to replace it?"}};
    // Zero years make this first Finish fail, which leaves the wizard open on its last page for
    // the loop.
    ASSERT_NO_FATAL_FAILURE(walkToFinish("new", "0"));
    for (const auto& r : refusals) {
        rec.clear();
        // Matters for the last row, where the taken name brings up a question. The other two rows
        // are plain refusals.
        rec.answerYesNo(false);
        type(wizard->projectPage()->yearsEdit(), r.years);
        type(wizard->projectPage()->projectEdit(), r.name);
        press(QWizard::FinishButton);
        EXPECT_TRUE(wizard->isVisible()) << r.text;
        ASSERT_EQ(rec.entries().size(), 1u) << r.text;
        EXPECT_EQ(rec.entries().front().text, r.text);
    }
    // The name check creates the project file, so its absence shows that the years were refused
    // before that point.
    EXPECT_FALSE(fs::exists(projects() / "new.prj"));
    EXPECT_EQ(readText(projects() / "taken.prj"), "x\n");
}

TEST_F(ProjectWizardFlow, AStationOnlyInTheArchiveAndAMissingOneForTheGenerator) {
    using project_wizard::ProjectWizardGeneration;
    slope s;
    ProjectWizardGeneration archived({}, {"Indiana", "in120784.par"}, s);
    // Removed first, so that finding the file afterwards proves the call wrote it.
    fs::remove(generator() / "temp.par");
    EXPECT_TRUE(archived.prepareParameterFile());
    EXPECT_TRUE(fs::exists(generator() / "temp.par"));
    ProjectWizardGeneration missing({}, {"Indiana", "in999999.par"}, s);
    EXPECT_FALSE(missing.generateFiles());
    EXPECT_TRUE(rec.hasError("Error", "Error in preparing climate parameter file."));
    // The run stops at the parameter file, before any input for the generator is written.
    EXPECT_FALSE(fs::exists(generator() / "clifile.tmp"));
}

}  // namespace
