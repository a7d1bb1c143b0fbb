/*
 * Drives the View and Projects pages through their widgets and compares what the sheet leaves in
 * gConfiguration. Values put into the configuration before the sheet is first requested are what
 * the pages show; edits then travel back through accept() or the profile button. The refusal cases
 * read the message from the recording reporter and expect the sheet to stay open. Where a test
 * needs a sheet built from changed settings, it creates a second one, because the fixture keeps
 * returning its first.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/shell/CPageProject.h"
#include "desktop/shell/CPageView.h"
#include "tests/desktop/shell/PreferencesSupport.h"
#include "tests/platform/qt/RouteTable.h"

using preferences_testing::PreferencesTest;
using Kind = trov::RecordingReporter::Kind;

namespace {

class ViewPage : public PreferencesTest {
protected:
    QLineEdit* red() { return control<QLineEdit>(CPageView::ValueRed); }
    QLineEdit* green() { return control<QLineEdit>(CPageView::ValueGreen); }
    QCheckBox* box(int id) { return control<QCheckBox>(id); }
    bool enabled(int id) { return control(id)->isEnabled(); }
    // A click on the box's mark, as the mouse gives it.
    void tick(int id) {
        QCheckBox* b = box(id);
        // Press and release go through mouse events 6 pixels from the left edge at half height, so
        // the widget's own hit test and focus handling take part, which click() would bypass.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            route_table::mouseEvent(b, type, QPointF(6, b->height() / 2.0));
    }
};

}  // namespace

TEST_F(ViewPage, UnitsConvertTheLimitTextsBothWays) {
    gConfiguration->setMetric(true);
    gConfiguration->setLimitRed(true);
    gConfiguration->setValueRed(2.0f);
    gConfiguration->setValueGreen(0.5f);
    // The first call builds the sheet, so the units and limits have to be in the configuration by
    // now.
    sheet();
    EXPECT_EQ(red()->text(), "2.0000");
    EXPECT_EQ(control<QLabel>(CPageView::RedUnits)->text(), "(kg/m2)");
    box(CPageView::EnglishUnits)->click();
    // 2.0 kg/m2 * 11.023 / 2.471 = 8.9219 ton/A, shown with four decimals; switching back gives
    // 2.0000 again.
    EXPECT_EQ(red()->text(), "8.9219");
    EXPECT_EQ(control<QLabel>(CPageView::GreenUnits)->text(), "(ton/A)");
    type(green(), "abc");
    box(CPageView::EnglishUnits)->click();
    EXPECT_EQ(red()->text(), "2.0000");
    EXPECT_EQ(green()->text(), "0.0000");  // not a number converts as 0
    EXPECT_EQ(control<QLabel>(CPageView::RedUnits)->text(), "(kg/m2)");
}

TEST_F(ViewPage, LimitControlsFollowTheGradientAndTheirBoxes) {
    gConfiguration->setErosion(true);
    gConfiguration->setLimitRed(false);
    gConfiguration->setLimitGreen(true);
    sheet();
    grab("preferences-view");
    // The deposition limit is on, so its controls follow the gradient; the detachment's stay off.
    for (int id : {CPageView::GreenLabel, CPageView::ValueGreen, CPageView::GreenUnits}) EXPECT_TRUE(enabled(id)) << id;
    for (int id : {CPageView::RedLabel, CPageView::ValueRed, CPageView::RedUnits}) EXPECT_FALSE(enabled(id)) << id;

    // Turning the gradient off disables the limit boxes but leaves their ticks alone. That is why,
    // when it comes on again, the green value is enabled at once and the red one stays off until
    // its own box is clicked.
    box(CPageView::Erosion)->click();  // off
    for (int id : {CPageView::LimitRed, CPageView::LimitGreen, CPageView::GreenLabel, CPageView::ValueGreen,
                   CPageView::GreenUnits, CPageView::ValueRed})
        EXPECT_FALSE(enabled(id)) << id;
    box(CPageView::Erosion)->click();  // on again
    EXPECT_TRUE(enabled(CPageView::ValueGreen));
    EXPECT_FALSE(enabled(CPageView::ValueRed));
    box(CPageView::LimitRed)->click();
    for (int id : {CPageView::RedLabel, CPageView::ValueRed, CPageView::RedUnits}) EXPECT_TRUE(enabled(id)) << id;
    box(CPageView::LimitRed)->click();
    EXPECT_FALSE(enabled(CPageView::ValueRed));
}

TEST_F(ViewPage, OkStoresEverySwitchAndTheLimitsInKgPerSquareMetre) {
    gConfiguration->setMetric(false);
    sheet();
    EXPECT_FALSE(sheet().applyButton()->isEnabled());
    // One click flips each box from its sample state: the grid is on at the start and ends off,
    // the other six end on.
    for (int id : {CPageView::ThreeD, CPageView::AeolaView, CPageView::TrovDos, CPageView::PluvexDos, CPageView::Grid,
                   CPageView::LimitRed, CPageView::LimitGreen})
        box(id)->click();
    EXPECT_TRUE(sheet().applyButton()->isEnabled());
    // The red text is the rounded image of 2.0 kg/m2, hence the tolerance of 1e-4. The green one
    // becomes 1.5 * 2.471 / 11.023, about 0.3363.
    type(red(), "8.9219");  // ton/A
    type(green(), "1.5");
    sheet().accept();
    EXPECT_FALSE(sheet().isVisible());
    const Configuration& c = *gConfiguration;
    EXPECT_TRUE(c.is3D() && c.getAeolaView() && c.getTrovDos() && c.getPluvexDos() && c.getLimitRed() && c.getLimitGreen());
    EXPECT_FALSE(c.getGrid());
    EXPECT_FALSE(c.isMetric());
    EXPECT_NEAR(c.getValueRed(), 2.0, 1e-4);
    EXPECT_NEAR(c.getValueGreen(), 1.5 * 2.471 / 11.023, 1e-5);

    // Metric: stored as typed.
    gConfiguration->setMetric(true);
    // A new sheet is needed here: the fixture's was built under English units and has already been
    // accepted.
    COptionProp metric(COptionProp::kCaption, nullptr);
    metric.show();
    // Searched from this sheet itself, because control() looks only on the current page of the
    // fixture's sheet.
    auto* edit = metric.findChild<QLineEdit*>(res::controlName(CPageView::ValueRed));
    type(edit, "3.25");
    metric.accept();
    EXPECT_FLOAT_EQ(gConfiguration->getValueRed(), 3.25f);
}

// Only a limit that is on is the user's to fill: an unreadable one blocks OK,
// one whose box was unticked again is not refused and keeps its stored value.
TEST_F(ViewPage, AValueThatIsNoNumberIsRefusedOnlyWhileItsLimitIsOn) {
    gConfiguration->setMetric(true);
    gConfiguration->setErosion(true);
    gConfiguration->setLimitRed(false);
    gConfiguration->setValueRed(2.5f);
    sheet();
    tick(CPageView::LimitRed);
    ASSERT_TRUE(red()->isEnabled());
    red()->selectAll();
    qt_testing::keyClicks(red(), "1.2.3");
    sheet().accept();
    EXPECT_TRUE(sheet().isVisible());
    // Exactly one message is expected, so one bad limit must not be reported twice in a single OK.
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].text, "Limit for average detachment: Please enter a number.");

    // Emptied so that the check for an empty record below covers the second OK alone.
    rec.clear();
    // Unticking leaves 1.2.3 in the disabled edit. OK must then pass over that text, neither
    // reporting it nor storing a number made from it, so the configuration still holds 2.5.
    tick(CPageView::LimitRed);
    ASSERT_FALSE(red()->isEnabled());
    sheet().accept();
    EXPECT_FALSE(sheet().isVisible());
    EXPECT_TRUE(rec.empty());
    EXPECT_FALSE(gConfiguration->getLimitRed());
    EXPECT_FLOAT_EQ(gConfiguration->getValueRed(), 2.5f);
}

namespace {

class ProjectsPage : public PreferencesTest {
protected:
    // The base set-up has to run first, since it copies the installation and loads the
    // configuration that the sheet reads. The page is already built when a test body starts, so
    // these tests change the widgets and not the configuration beforehand.
    void SetUp() override {
        PreferencesTest::SetUp();
        showPage("Projects");
    }
    QComboBox* list(int id) { return control<QComboBox>(id); }
    QLineEdit* edit(int id) { return control<QLineEdit>(id); }
};

}  // namespace

TEST_F(ProjectsPage, ListsTheProjectsAndSelectsTheConfiguredValues) {
    QComboBox* projects = list(CPageProject::StartupProject);
    QStringList items;
    for (int i = 0; i < projects->count(); ++i) items << projects->itemText(i);
    // The whole list is compared in order, so adding or renaming a project in the sample
    // installation changes this expectation too.
    EXPECT_EQ(items, QStringList({"concave-three-soils.prj", "default.prj", "irrigated-corn.prj", "shortgrass-range.prj",
                                  "single-storm.prj", "uniform-corn-soybean.prj"}));
    EXPECT_EQ(projects->currentText(), "default.prj");
    EXPECT_EQ(list(CPageProject::DefaultTemplate)->currentText(), "default.prj");
    EXPECT_EQ(list(CPageProject::ModelVersion)->currentText(), "TROV 2024");
    EXPECT_EQ(list(CPageProject::ManagementVersion)->currentText(), "98.4");
    EXPECT_EQ(list(CPageProject::ClimateVersion)->currentText(), "2015");
    EXPECT_EQ(edit(CPageProject::SoilVersion)->text(), "97.5");
    EXPECT_EQ(edit(CPageProject::CalibrationYears)->text(), "15");
    EXPECT_EQ(edit(CPageProject::CalibrationTolerance)->text(), "10");
    // The project set controls and the browse button start disabled under the sample's settings.
    for (int id : {CPageProject::BrowseProject, CPageProject::UseProjectSet, CPageProject::BrowseSet,
                   CPageProject::SetList})
        EXPECT_FALSE(control(id)->isEnabled()) << id;
    grab("preferences-projects");
}

TEST_F(ProjectsPage, OkStoresTheChoicesAndListsWithoutSelectionKeepTheirValue) {
    list(CPageProject::StartupProject)->setCurrentText("irrigated-corn.prj");
    list(CPageProject::ModelVersion)->setCurrentText("TROV 2012");
    list(CPageProject::ManagementVersion)->setCurrentText("2017.1");
    list(CPageProject::ClimateVersion)->setCurrentText("1995");
    // With no entry selected there is no text to store, and the template must stay default.prj
    // instead of becoming empty.
    list(CPageProject::DefaultTemplate)->setCurrentIndex(-1);  // as for a template not in the folder
    type(edit(CPageProject::SoilVersion), "2006.2");
    type(edit(CPageProject::CalibrationYears), "20");
    type(edit(CPageProject::CalibrationTolerance), "5");
    sheet().accept();
    const Configuration& c = *gConfiguration;
    EXPECT_EQ(c.getDefaultProject(), "irrigated-corn.prj");
    EXPECT_EQ(c.getTemplate(), "default.prj");
    // The list shows "TROV 2012", while the configuration holds the bare year as an integer.
    EXPECT_EQ(c.getModelYear(), 2012);
    EXPECT_EQ(c.getManagementVersion(), "2017.1");
    EXPECT_EQ(c.climateDataVersion(), "1995");
    EXPECT_EQ(c.soilVersion(), "2006.2");
    EXPECT_EQ(c.getCalYears(), 20);
    EXPECT_EQ(c.getCalTol(), 5);
}

TEST_F(PreferencesTest, ValuesTheListsDoNotOfferAreKeptByOk) {
    gConfiguration->setDefaultProject("elsewhere.prj");
    gConfiguration->setManagementVersion("2024.5");
    // Never shown, the Projects page stores nothing.
    sheet().accept();
    EXPECT_EQ(gConfiguration->getDefaultProject(), "elsewhere.prj");

    // The first sheet never turned to the Projects page. This one does, which tests the harder
    // case: the page is shown, finds no entry for either stored value, and still must not
    // overwrite them on OK.
    COptionProp again(COptionProp::kCaption, nullptr);
    again.show();
    // Index 1 is the Projects tab, after View.
    again.tabs()->setCurrentIndex(1);
    auto* projects = again.findChild<QComboBox*>(res::controlName(CPageProject::StartupProject));
    auto* management = again.findChild<QComboBox*>(res::controlName(CPageProject::ManagementVersion));
    // An index of -1 means that nothing is selected; falling back to the first entry would make OK
    // replace the stored name.
    EXPECT_EQ(projects->currentIndex(), -1);
    EXPECT_EQ(management->currentIndex(), -1);
    again.accept();
    EXPECT_EQ(gConfiguration->getDefaultProject(), "elsewhere.prj");
    EXPECT_EQ(gConfiguration->getManagementVersion(), "2024.5");
}

TEST_F(ProjectsPage, RefusesAnEleventhCharacterAndNumbersThatAreNone) {
    struct Case {
        int control;
        const char* text;
        const char* message;
    };
    // The soil version has eleven characters, one over the limit, and the exact limit of ten is
    // accepted at the end of the test. The tolerance 2.5 is a number but not an integer, so it is
    // refused like the letter x.
    const Case cases[] = {
        {CPageProject::SoilVersion, "12345678901", "Enter no more than 10 characters."},
        {CPageProject::CalibrationYears, "x", "Calibration Years: Please enter an integer."},
        {CPageProject::CalibrationTolerance, "2.5", "Calibration Tolerance(%): Please enter an integer."},
    };
    for (const Case& c : cases) {
        // Kept to put the edit back after the refusal; otherwise the bad text would still stand in
        // the way when the next case presses OK.
        const QString before = edit(c.control)->text();
        type(edit(c.control), c.text);
        sheet().accept();
        EXPECT_TRUE(sheet().isVisible()) << c.text;
        ASSERT_FALSE(rec.entries().empty());
        // The record grows from case to case, so the newest entry is the one that belongs to this
        // OK.
        EXPECT_EQ(rec.entries().back().text, c.message);
        type(edit(c.control), before);
    }
    EXPECT_EQ(gConfiguration->soilVersion(), "97.5");
    type(edit(CPageProject::SoilVersion), "1234567890");
    sheet().accept();
    EXPECT_FALSE(sheet().isVisible());
    EXPECT_EQ(gConfiguration->soilVersion(), "1234567890");
}

TEST_F(ProjectsPage, TypedValuesAreSavedByTheProfileButton) {
    // Typing alone marks the page, so a save stores what the edits show.
    type(edit(CPageProject::CalibrationYears), "7");
    EXPECT_TRUE(sheet().applyButton()->isEnabled());
    // This moves to the User Profiles page and clicks its save button without any OK, so the typed
    // 7 has to be taken from the Projects page on the way.
    saveProfile();
    EXPECT_TRUE(saw(Kind::Info, profilePath(), "User preferences saved."));
    // Read through a new Configuration, so the 7 comes from the saved profile and not from the
    // values in memory.
    EXPECT_EQ(reread()->getCalYears(), 7);
}
