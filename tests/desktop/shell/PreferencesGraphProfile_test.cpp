/*
 * Drives the Graphics and User Profiles pages of the preferences sheet and checks what reaches the
 * configuration and the profile on disk. The graphics tests write a graph file first, then open
 * the page, whose grid gets one row per group or variable; accepting the sheet carries the ticks
 * into gConfiguration. The profile tests edit controls on several pages, save, and read the
 * profile back into a separate configuration, so that a value kept only in memory does not pass.
 * The order matters: files and options are prepared before the page that shows them is opened.
 */
#include <QPushButton>

#include <filesystem>

#include "desktop/shell/CPageGraph.h"
#include "desktop/shell/CPageProject.h"
#include "desktop/shell/CPageView.h"
#include "desktop/shell/CPageWatershed.h"
#include "desktop/shell/PreferencesGraphRows.h"
#include "engine/projects/hillslope/GraphParFile.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/shell/PreferencesSupport.h"

using preferences_testing::PreferencesTest;
using Kind = trov::RecordingReporter::Kind;
namespace fs = std::filesystem;

namespace {

// Two groups with five variables make seven rows. The ids have gaps, so taking a row number for an
// id would show up, and "Gamma" has no unit to cover the empty case.
constexpr const char* kTwoGroups =
    "Version 2024.5\n"
    "First {\n   4 \"Alpha\" (mm)\n   7 \"Beta\" (m)\n   9 \"Gamma\"\n}\n"
    "Second {\n   20 \"Delta\" (kg)\n   21 \"Epsilon\" (kg/m)\n}\n";

// Adds access to the graph file and the grid; the file has to be written before the page is shown.
class GraphicsPage : public PreferencesTest {
protected:
    void writeGraphFile(const std::string& text) { testing_support::writeText(install_ + "/data/wgr.par", text); }
    trov::qt::GridCtrl* grid() { return sheet().graphPage()->grid(); }
    // Row 0 is the grid's header and is skipped, so entry 0 of the result is grid row 1.
    QStringList column(int c) {
        QStringList texts;
        for (int r = 1; r < grid()->rowCount(); ++r) texts << grid()->getItemText(r, c).trimmed();
        return texts;
    }
};

}  // namespace

TEST_F(GraphicsPage, ListsGroupsAndVariablesWithTheirOptionLetters) {
    writeGraphFile(kTwoGroups);
    // Turned off before the page opens, so that the grid has one unticked box to show.
    gConfiguration->setGraphicsOption(7, false);
    showPage("Graphics");
    // Seven rows from the file and the header.
    EXPECT_EQ(grid()->rowCount(), 8);
    EXPECT_EQ(column(2), QStringList({"First", "Alpha", "Beta", "Gamma", "Second", "Delta", "Epsilon"}));
    EXPECT_EQ(column(3), QStringList({"----", "mm", "m", "", "----", "kg", "kg/m"}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(grid()->getCellCheck(2, 1));
    EXPECT_FALSE(grid()->getCellCheck(3, 1));  // id 7 is 'N'
    // Row 1 is the group "First", which has no option of its own and therefore no box.
    EXPECT_FALSE(grid()->isCheckCell(1, 1));
    EXPECT_EQ(grid()->itemBkColour(1, 2), QColor(255, 255, 0));
    EXPECT_EQ(grid()->itemBkColour(2, 2), QColor(192, 192, 192));
    EXPECT_TRUE(grid()->isItemReadOnly(2, 2));
    EXPECT_FALSE(grid()->isItemReadOnly(2, 1));
    grab("preferences-graphics");
}

TEST_F(GraphicsPage, ClearAllThenOkTurnsOffTheListedVariablesOnly) {
    writeGraphFile(kTwoGroups);
    showPage("Graphics");
    control<QPushButton>(CPageGraph::ClearAll)->click();
    EXPECT_TRUE(sheet().applyButton()->isEnabled());
    sheet().accept();
    for (int id : {4, 7, 9, 20, 21}) EXPECT_FALSE(gConfiguration->isGraphicsOptionOn(id)) << id;
    // Ids next to the listed ones, such as 5 and 8 beside 4 and 7, must stay on: clearing works
    // through the rows, not through a range of ids.
    for (int id : {0, 5, 8, 10, 19, 22}) EXPECT_TRUE(gConfiguration->isGraphicsOptionOn(id)) << id;
}

TEST_F(GraphicsPage, SelectAllAndAClickedBoxReachTheSavedProfile) {
    // The sample's own file: every letter it lists is kept in the profile.
    for (int id = 0; id < 93; ++id) gConfiguration->setGraphicsOption(id, false);
    showPage("Graphics");
    control<QPushButton>(CPageGraph::SelectAll)->click();
    grid()->setCellCheck(3, 1, false);  // "Precipitation", id 1
    sheet().accept();
    // Saving an unchanged profile writes nothing, so the mark makes sure that the letters are
    // really written before they are read back.
    gConfiguration->markProfileChanged();
    ASSERT_TRUE(gConfiguration->saveProfile());
    const auto fresh = reread();
    EXPECT_FALSE(fresh->isGraphicsOptionOn(1));
    // Ids 0 and 92 are the two ends of the range switched off above, so both must have been turned
    // on by the button.
    EXPECT_TRUE(fresh->isGraphicsOptionOn(0));
    EXPECT_TRUE(fresh->isGraphicsOptionOn(92));
}

TEST_F(GraphicsPage, AFileWithoutVersionLeavesTheGridEmptyAndOkChangesNothing) {
    // One text has a group but no version line, the other is empty; both must leave the header row
    // alone.
    for (const char* text : {"First {\n   4 \"Alpha\" (mm)\n}\n", ""}) {
        writeGraphFile(text);
        // A new sheet for each text, so that the page loads the file just written; it hides the
        // fixture's sheet() inside the loop.
        COptionProp sheet(COptionProp::kCaption, nullptr);
        sheet.show();
        sheet.tabs()->setCurrentIndex(2);
        EXPECT_EQ(sheet.graphPage()->grid()->rowCount(), 1) << text;
        // Set after the page has loaded. With no row for id 4, OK has nothing to carry over and
        // the option must stay on.
        gConfiguration->setGraphicsOption(4, true);
        sheet.accept();
        EXPECT_TRUE(gConfiguration->isGraphicsOptionOn(4));
    }
    // With no file at all the grid must look the same as with an unusable one.
    fs::remove(install_ + "/data/wgr.par");
    COptionProp missing(COptionProp::kCaption, nullptr);
    missing.show();
    missing.tabs()->setCurrentIndex(2);
    EXPECT_EQ(missing.graphPage()->grid()->rowCount(), 1);
}

TEST(GraphOptionRows, AListLongerThanTheGridIsCutAtItsLastRow) {
    testing_support::TempDir dir;
    testing_support::writeText(dir / "wgr.par", kTwoGroups);
    const GraphParFile file((dir / "wgr.par").string());
    // The limit counts group rows too: 3 keeps "First", "Alpha" and "Beta", while 119 exceeds the
    // seven rows there are and cuts nothing.
    EXPECT_EQ(graphOptionRows(file, 3).size(), 3u);
    EXPECT_EQ(graphOptionRows(file, 119).size(), 7u);
}

namespace {

class ProfilesPage : public PreferencesTest {};

}  // namespace

TEST_F(ProfilesPage, ShowsTheProfileAndSavesItForTheNextSession) {
    showPage("User Profiles");
    EXPECT_EQ(control<QLineEdit>(CPageProfile::ProfilePath)->text().toStdString(), profilePath());
    EXPECT_TRUE(control<QLineEdit>(CPageProfile::ProfilePath)->isReadOnly());
    for (int id : {CPageProfile::PickAtStart, CPageProfile::SaveNew, CPageProfile::Remove})
        EXPECT_FALSE(control(id)->isEnabled()) << id;
    grab("preferences-profiles");

    // Changes on the View page are stored by the save; the Watershed page's wait for OK.
    showPage("View");
    control<QCheckBox>(CPageView::ThreeD)->click();
    control<QCheckBox>(CPageView::EnglishUnits)->click();  // the sample is English: now metric
    showPage("WaterShed");
    control<QCheckBox>(CPageWatershed::NormalizedScale)->click();
    saveProfile();
    EXPECT_TRUE(saw(Kind::Info, profilePath(), "User preferences saved."));
    const auto fresh = reread();
    EXPECT_TRUE(fresh->is3D());
    EXPECT_TRUE(fresh->isMetric());
    // Starts as true, so the false expected below can only come from the profile and not from the
    // initial value.
    bool normalized = true;
    fresh->getOptionFlag(5, normalized);
    EXPECT_FALSE(normalized);
}

TEST_F(ProfilesPage, SavingAnUnchangedProfileReportsSuccessWithoutWriting) {
    // Both time and text are compared, since rewriting the same text would change only the time.
    const auto written = fs::last_write_time(profilePath());
    const std::string before = testing_support::readText(profilePath());
    saveProfile();
    EXPECT_TRUE(saw(Kind::Info, profilePath(), "User preferences saved."));
    EXPECT_EQ(testing_support::readText(profilePath()), before);
    EXPECT_EQ(fs::last_write_time(profilePath()), written);
}

TEST_F(ProfilesPage, AReadOnlyProfileIsReportedAndKeptWhole) {
    const std::string before = testing_support::readText(profilePath());
    // Takes the write permission from owner, group and others before the edit, so the save meets a
    // file it may not replace.
    fs::permissions(profilePath(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    showPage("View");
    control<QCheckBox>(CPageView::ThreeD)->click();
    saveProfile();
    EXPECT_TRUE(saw(Kind::Error, profilePath(), "Could not save preferences, file is readonly"));
    EXPECT_FALSE(saw(Kind::Info, profilePath(), "User preferences saved."));
    EXPECT_EQ(testing_support::readText(profilePath()), before);
    EXPECT_TRUE(gConfiguration->is3D());  // the session keeps the edit
}

TEST_F(ProfilesPage, WorksOnTheProfileTheConfigurationNames) {
    // Another user's profile, named by "trovdesk.cfg".
    const std::string other = install_ + "/trovdesk/field.pro";
    // The copy and the configuration file must be in place before the interface starts again
    // below, because the profile to use is chosen at that start.
    fs::copy_file(profilePath(), other);
    testing_support::writeText(install_ + "/trovdesk/trovdesk.cfg", "profile = field.pro\n");
    termInterface();
    ASSERT_EQ(initInterface(install_ + "/trovdesk/database.txt", install_, install_, install_), 1);
    ASSERT_TRUE(initConfiguration());
    // profilePath() still names the sample's profile, not field.pro; its text is kept to show at
    // the end that the save left it alone.
    const std::string sampleProfile = testing_support::readText(profilePath());

    showPage("User Profiles");
    EXPECT_EQ(control<QLineEdit>(CPageProfile::ProfilePath)->text().toStdString(), other);
    showPage("Projects");
    type(control<QLineEdit>(CPageProject::CalibrationTolerance), "3");
    saveProfile();
    EXPECT_TRUE(saw(Kind::Info, other, "User preferences saved."));
    // The new tolerance is read back from the named profile, while the sample's file keeps its old
    // text.
    EXPECT_EQ(reread()->getCalTol(), 3);
    EXPECT_EQ(testing_support::readText(profilePath()), sampleProfile);
}
