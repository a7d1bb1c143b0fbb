/*
 * Works the climate web service dialog through its own widgets against a test service, then checks
 * what was posted, which file was written and which choices a reopened dialog shows. The service
 * is set up before the dialog of a test is built, so the dialog meets it from its first line on.
 * Messages and questions end in a recording reporter, and the yes or no answers are queued there
 * before the click that raises the questions. The dialogs are not run modally: the test clicks,
 * then reads result(), the file name and the sandbox folders.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/climate/web/CliWebServDlg.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/climate/ClimateWebFixture.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"
#include "tests/platform/net/JsonTesting.h"

namespace {

namespace fs = std::filesystem;
using json_testing::parsed;
using qt_testing::keyClick;
using qt_testing::keyClicks;

// As the user picks an entry of a list.
void choose(QComboBox* list, const QString& text) {
    // findText gives -1 for a text that is not in the list. The ASSERT then leaves this helper
    // alone, not the test that called it, so a missing entry may be followed by further failures
    // there.
    const int i = list->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    list->setCurrentIndex(i);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so it is sent by hand;
    // a slot that listens to activated would otherwise miss the choice.
    emit list->activated(i);
}

// Goes through key events, so the edit reports the change as typing, which setText would not do.
// The old text is selected first because Backspace would otherwise take away one character and the
// new text would be added to the rest.
void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    keyClick(edit, Qt::Key_Backspace);
    keyClicks(edit, text);
}

// Finds the button by its standard role, so the caption does not matter. click() does nothing on a
// disabled button, and the slots it calls directly have ended when it returns.
void clickOk(QDialog& dlg) {
    dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

class CliWebServDlgTest : public desktop_testing::QtTest {
protected:
    // Sets up the service with its default behaviour; a test that needs a failing one calls
    // useService again before it builds its dialog.
    void SetUp() override { web.useService(); }

    // Holds the sandbox folders as well as the service, and gives the posts made and the last body
    // sent.
    climate_testing::ClimateWebSession web;
    trov::RecordingReporter rec;
};

// In County mode the coordinates are greyed and follow the county, so choosing Story must fill
// them without any typing.
TEST_F(CliWebServDlgTest, FetchesTheClimateOfAChosenCounty) {
    CliWebServDlg dlg(nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Climate Web Service");
    EXPECT_EQ(dlg.stateList()->currentText(), "Alabama");
    EXPECT_EQ(dlg.modeList()->currentText(), "County");
    EXPECT_EQ(dlg.yearsEdit()->text(), "100");
    EXPECT_FALSE(dlg.latitudeEdit()->isEnabled());
    EXPECT_FALSE(dlg.longitudeEdit()->isEnabled());

    choose(dlg.stateList(), "Iowa");
    EXPECT_EQ(dlg.countyList()->count(), 3);
    choose(dlg.countyList(), "Story");
    EXPECT_EQ(dlg.latitudeEdit()->text(), "42.036");
    EXPECT_EQ(dlg.longitudeEdit()->text(), "-93.465");
    retype(dlg.yearsEdit(), "25");
    dlg.gridnormCheck()->click();
    // One answer is enough here: the question about using the external service. No Iowa_Story.cli
    // exists yet, so nothing is asked about replacing it.
    rec.answerYesNo(true);
    clickOk(dlg);

    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.fileName(), "Iowa_Story.cli");
    EXPECT_EQ(dlg.filePath(), web.box.pluvex() / "Iowa_Story.cli");
    // Both sides are parsed first, so the comparison is between JSON values and not between their
    // spacing.
    EXPECT_EQ(parsed(web.lastBody()),
              parsed(testing_support::readText(TROV_FIXTURES_DIR "/climate_web/story_request.json")));
    EXPECT_TRUE(rec.errors().empty());

    // Editing that climate later reopens the dialog on the same choices.
    climate made;
    made.readHeader(dlg.filePath().string());
    // The note keeps the request as fields between bars: mode, state, county, latitude and
    // longitude with six decimals, then Y for the ticked check box. The Nebraska climate further
    // down, made without the tick, ends in N.
    EXPECT_EQ(made.getSourceNote(), "|County|Iowa|Story|42.036000|-93.465000|Y\n");
    // No choice is made on this second dialog, so what it shows must come from the climate that
    // was read back.
    CliWebServDlg again(&made, dlg.fileName(), nullptr);
    EXPECT_EQ(again.windowTitle(), "Climate: Iowa_Story.cli");
    EXPECT_EQ(again.modeList()->currentIndex(), 0);
    EXPECT_EQ(again.stateList()->currentText(), "Iowa");
    EXPECT_EQ(again.countyList()->currentText(), "Story");
    EXPECT_EQ(again.yearsEdit()->text(), "25");
    EXPECT_TRUE(again.gridnormCheck()->isChecked());
    EXPECT_FALSE(again.latitudeEdit()->isEnabled());
}

TEST_F(CliWebServDlgTest, APointMustLieOnTheGlobe) {
    CliWebServDlg dlg(nullptr);
    choose(dlg.modeList(), "Latitude and Longitude");
    ASSERT_TRUE(dlg.latitudeEdit()->isEnabled());
    ASSERT_TRUE(dlg.longitudeEdit()->isEnabled());
    retype(dlg.yearsEdit(), "2");
    // 90.0001 lies just past the limit, so a check that rounded the value first would let it
    // through. The longitude typed with it is valid, which leaves the latitude as the one thing to
    // refuse.
    for (const char* lat : {"180", "90.0001", "-91"}) {
        retype(dlg.latitudeEdit(), lat);
        retype(dlg.longitudeEdit(), "-100");
        // Without this, the message of the previous latitude would satisfy the check for the next
        // one.
        rec.clear();
        clickOk(dlg);
        EXPECT_TRUE(rec.hasError("Error in inputs", "Latitude must be in the range -90 to 90")) << lat;
        EXPECT_NE(dlg.result(), QDialog::Accepted) << lat;
    }
    // -90 is the limit itself and is accepted, so the check goes on to the longitude and that
    // message is the one to appear.
    retype(dlg.latitudeEdit(), "-90");
    retype(dlg.longitudeEdit(), "180.5");
    clickOk(dlg);
    EXPECT_TRUE(rec.hasError("Error in inputs", "Longitude in the range -180 to 180"));
    // Counts over all the refused tries: the range is checked before a request goes out.
    EXPECT_EQ(web.posts(), 0);

    retype(dlg.latitudeEdit(), "7.25");
    retype(dlg.longitudeEdit(), "-104.8");
    rec.clear();
    rec.answerYesNo(true);
    clickOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The name takes each coordinate with three decimals and an underscore for the point, so 7.25
    // becomes 7_250 and -104.8 becomes -104_800.
    EXPECT_EQ(dlg.fileName(), "climate_lat_7_250_long_-104_800.cli");

    climate made;
    made.readHeader(dlg.filePath().string());
    EXPECT_EQ(made.getYears(), 2);
    CliWebServDlg again(&made, dlg.fileName(), nullptr);
    EXPECT_EQ(again.modeList()->currentIndex(), 1);
    EXPECT_TRUE(again.latitudeEdit()->isEnabled());
    EXPECT_TRUE(again.longitudeEdit()->isEnabled());
    EXPECT_EQ(again.latitudeEdit()->text(), "7.25");
    EXPECT_EQ(again.longitudeEdit()->text(), "-104.8");
    // A climate made from a point names no state, so the list stays on the entry a new dialog
    // starts with.
    EXPECT_EQ(again.stateList()->currentText(), "Alabama");
    EXPECT_FALSE(again.gridnormCheck()->isChecked());
}

TEST_F(CliWebServDlgTest, AFailedFetchKeepsTheDialogOpenAndTheCallersFile) {
    // Replaces the service from SetUp with one whose reply cannot be read as JSON.
    web.useService("fail=badjson");
    CliWebServDlg dlg(nullptr);
    choose(dlg.stateList(), "Indiana");
    rec.answerYesNo(true);
    clickOk(dlg);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // The name stays empty after a failure, so a caller has no new file to take over.
    EXPECT_TRUE(dlg.fileName().empty());
    EXPECT_TRUE(rec.hasError("Climate Web Service", "could not be read"));

    // A value that is no number is refused before anything is sent.
    const int posts = web.posts();
    retype(dlg.yearsEdit(), "many");
    rec.clear();
    clickOk(dlg);
    EXPECT_EQ(rec.errors().size(), 1u);
    // Compared with the count taken before, since the failed fetch above has been through the
    // service already.
    EXPECT_EQ(web.posts(), posts);
    dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// A state whose county list is empty gives no point to ask for: OK and Save As
// send nothing and write nothing, and the dialog stays open.
TEST_F(CliWebServDlgTest, WithoutACountyNothingIsSent) {
    CliWebServDlg dlg(nullptr);
    ASSERT_EQ(dlg.stateList()->currentText(), "Alabama");
    ASSERT_EQ(dlg.countyList()->count(), 0);
    const auto before = web.pluvexFiles();
    // A yes is at hand, so a question, if one came, would not stop the fetch; the refusal has to
    // come from the missing county.
    rec.answerYesNo(true);
    clickOk(dlg);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_TRUE(rec.hasError("Error in inputs", "No county is chosen"));
    EXPECT_EQ(web.posts(), 0);
    EXPECT_EQ(web.pluvexFiles(), before);
    EXPECT_TRUE(dlg.fileName().empty());
    // Looks through all entries, because a notice of success would not be listed among the errors.
    for (const auto& e : rec.entries()) EXPECT_NE(e.caption, "Climate file created");

    // A county chosen afterwards is fetched.
    choose(dlg.stateList(), "Nebraska");
    rec.clear();
    rec.answerYesNo(true);
    clickOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // No county was picked by hand: choosing Nebraska filled the list and left Cherry as the
    // current entry.
    EXPECT_EQ(dlg.fileName(), "Nebraska_Cherry.cli");
    EXPECT_EQ(web.posts(), 1);
}

// OK over a climate file of the default name that differs asks first: No keeps its
// bytes and the dialog open, Yes replaces it; the same climate again asks nothing.
TEST_F(CliWebServDlgTest, OkAsksBeforeReplacingAClimateFileThatDiffers) {
    const fs::path file = web.box.pluvex() / "Iowa_Story.cli";
    testing_support::writeText(file, "my own climate\n");
    // Gives the captions of the questions in the order they were asked. The question about
    // replacing a file has the file's path as its caption.
    const auto questions = [&] {
        std::vector<std::string> asked;
        for (const auto& e : rec.entries())
            if (e.kind == trov::RecordingReporter::Kind::Question) asked.push_back(e.caption);
        return asked;
    };
    const std::vector<std::string> both{"Using External web service", file.string()};
    // Runs one fetch on a new dialog and tells whether it was accepted. The answers are queued
    // after clear() and are used in the order of the questions: first the use of the service, then
    // the replacement.
    const auto fetch = [&](std::vector<bool> answers) {
        auto dlg = std::make_unique<CliWebServDlg>(nullptr);
        choose(dlg->stateList(), "Iowa");
        choose(dlg->countyList(), "Story");
        rec.clear();
        for (bool a : answers) rec.answerYesNo(a);
        clickOk(*dlg);
        return dlg->result() == QDialog::Accepted;
    };
    EXPECT_FALSE(fetch({true, false}));
    EXPECT_EQ(questions(), both);
    EXPECT_EQ(testing_support::readText(file), "my own climate\n");
    EXPECT_TRUE(rec.errors().empty());

    EXPECT_TRUE(fetch({true, true}));
    EXPECT_EQ(questions(), both);
    const std::string fetched = testing_support::readText(file);
    EXPECT_NE(fetched, "my own climate\n");
    EXPECT_TRUE(isCompleteClimateFile(file.string()));

    // The service gives the same climate again, so the file would not change and the second
    // question is left out; one answer is enough.
    EXPECT_TRUE(fetch({true}));
    EXPECT_EQ(questions(), std::vector<std::string>{"Using External web service"});
    EXPECT_EQ(testing_support::readText(file), fetched);
}

TEST_F(CliWebServDlgTest, SaveAsTakesANameUnderTheClimateGeneratorFolderOnly) {
    const fs::path outside = web.box.climates() / "outside.cli";
    const fs::path inside = web.box.pluvex() / "my story.cli";
    std::vector<std::string> offered;
    // Stands in for the file dialog: the first call picks a file outside the generator's folder,
    // the second one inside. The second call shows that a refused name leads back to the choice
    // instead of ending Save As.
    const auto previous = CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg& d) -> std::optional<std::string> {
        offered.push_back(d.windowTitle().toStdString() + "|" + d.requiredFolder());
        return offered.size() == 1 ? outside.string() : inside.string();
    });
    desktop_testing::RecordingAppServices services;
    CliWebServDlg dlg(nullptr);
    choose(dlg.stateList(), "Nebraska");
    rec.answerYesNo(true);
    dlg.saveAsButton()->click();
    // Put back before the first ASSERT, which may leave the test early; the chooser refers to
    // local variables and must not outlive them.
    CSaveCheckFileDlg::setChooser(previous);

    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "Save a TROV Climate File|" + web.box.pluvex().string());
    EXPECT_TRUE(rec.hasError("Error", "Please select a file under " + web.box.pluvex().string()));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Save As hands back the full path, whereas OK hands back the bare file name.
    EXPECT_EQ(dlg.fileName(), inside.string());
    EXPECT_FALSE(fs::exists(outside));
    climate made;
    made.readHeader(inside.string());
    EXPECT_EQ(made.getSourceNote(), "|County|Nebraska|Cherry|42.550000|-101.120000|N\n");

    dlg.findChild<QPushButton*>("control1007")->click();
    EXPECT_EQ(services.helpTopics, std::vector<int>{0x20000 + 451});
}

// Saves the window as a user sees it when TROV_GRAB_DIR names a folder.
TEST_F(CliWebServDlgTest, RendersWithItsTexts) {
    CliWebServDlg dlg(nullptr);
    choose(dlg.stateList(), "Iowa");
    dlg.show();
    // grab() paints the window into an image of its own, so nothing is read from the screen.
    const QImage image = dlg.grab().toImage();
    EXPECT_GT(image.width(), 300);
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) image.save(QString(dir) + "/climate-web-service.png");
}

}  // namespace
