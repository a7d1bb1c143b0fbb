// Imports into the watershed's elements on copies of the sample files: a
// hillslope project (also with its window open), a climate, a channel's soil,
// slope and definition, an impoundment definition and the background image;
// each saved and opened again; and a hillslope's View/Edit opens its window.
// An unreadable project's box and the climate's View/Edit are tested on the
// imports with a fake window (ElementImportsTopic).

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "tests/desktop/watershed/ElementTestSupport.h"
#include "tests/desktop/watershed/HillslopeWindowServices.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/map/editors/CImpoundListDlg.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WsImpoundment.h"

namespace {

using namespace element_testing;

using watershed_window_testing::HillslopeWindows;

// The tests run on one map window over a small network written to a file. Most of them queue an
// answer first, with the fake reporter for a file choice or with a ModalDriver for a real dialog,
// then send an element command to the view and check the element, the document's modified flag and
// the boxes shown. Saving and reopening replaces the view, so pointers to elements taken earlier
// must not be used afterwards; the tests keep names, keys and counts instead and look the elements
// up again.
class ElementImportsWindow : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // H2 feeds C2, C2 feeds I1, and I1 and H1 feed C1, so the one network offers a hillslope,
        // a channel and an impoundment to import into.
        path = writeNetwork("imports", {"C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)", "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
                                        "C1 (H1, 0, 0,   0, 0, 0,   0, 0, I1)"});
        view = openLaidOut(path);
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use the view
        // without checking it.
        ASSERT_TRUE(view);
    }
    void TearDown() override {
        // The windows close before the base class takes down what they were opened on.
        closeAll();
        ElementFixture::TearDown();
    }
    // The lookup goes through the current view, so after a reopen it finds the new objects.
    MapObject* object(const char* name) { return view->findObjectByName(name); }
    // Saves, closes and opens the watershed again.
    void saveAndReopen() {
        docOf(view).onCommand(cmd::FileSave);
        // A failed assertion returns from this helper only, not from the test that called it.
        ASSERT_FALSE(docOf(view).isModified());
        closeAll();
        view = openLaidOut(path);
        ASSERT_TRUE(view);
    }
    // Picks the record in the record list and presses OK.
    static qt_testing::ModalDriver::Handler pickRecord(int row, std::string* name) {
        // The handler runs later, when the dialog is up, and writes through the pointer, so the
        // caller's string must outlive the driver. Rows count from 0: row 1 needs a list of at
        // least two records.
        return [row, name](QWidget* w) {
            auto* dialog = qobject_cast<CImpoundListDlg*>(w);
            ASSERT_TRUE(dialog);
            ASSERT_GT(dialog->list()->count(), row);
            dialog->list()->setCurrentRow(row);
            *name = dialog->list()->currentItem()->text().toStdString();
            dialog->accept();
        };
    }

    HillslopeWindows windows{area};
    std::string path;
    CWaterView* view = nullptr;
};

TEST_F(ElementImportsWindow, AHillslopeProjectByItsSubFolderAndNameReopensAnOpenWindow) {
    const std::string folder = gDirectories.getProjectsDir();
    fs::create_directories(folder + "/mine");
    // The copy differs from its source in both folder and name, so the label expected below,
    // "steep_H1", can only come from the chosen file's name, without "mine/".
    fs::copy_file(folder + "/concave-three-soils.prj", folder + "/mine/steep.prj");
    MapObject* h1 = object("H1");
    view->setSelectedObject(h1);
    WsHillslope& element = *h1->getHillslope();

    // View/Edit opens the window of the element, which shares its project; Change Length reaches it.
    view->onElementCommand(element_cmd::HillslopeViewEdit);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0], view->hillslopeWindowPath(element));
    EXPECT_EQ(windows.opened[0].back(), '@');
    EXPECT_TRUE(element.isProjectShared());
    CHollinView* window = nullptr;
    // The window is found by its path, marker included, and handed out through the second
    // argument.
    ASSERT_TRUE(view->findHillslopeDocument(view->hillslopeWindowPath(element), &window));
    {
        qt_testing::ModalDriver driver;
        // The handler is queued before the command is sent, because the command does not return
        // until the dialog has closed.
        driver.then([](QWidget* w) {
            auto* dialog = qobject_cast<CSectLenDlg*>(w);
            ASSERT_TRUE(dialog);
            dialog->lengthEdit()->setText("95");
            dialog->accept();
        });
        view->onElementCommand(element_cmd::HillslopeLength);
    }
    ASSERT_TRUE(window->getProject() && window->getProject()->profile());
    // The length went in through the element's dialog and is read from the window's project, which
    // shows that both work on the same one.
    EXPECT_NEAR(window->getProject()->profile()->getLength(), 95.0f, 0.01f);

    reporter.answerFile("mine/steep.prj");
    view->onElementCommand(element_cmd::ImportHillslope);
    // The single entry is the file prompt itself, with the folder and filter as its text; an error
    // box would have added a second.
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Import Hillslope");
    EXPECT_EQ(reporter.entries()[0].text, folder + "/*.prj");
    EXPECT_EQ(element.fileLabel(), "steep_H1");
    // The element keeps its 95 from the length dialog; the imported project does not bring its own
    // length with it.
    EXPECT_NEAR(element.height(), 95.0f, 0.01f);
    // The window was closed and opened again on the new project, under a path without "@" in its file.
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_TRUE(view->findHillslopeDocument(view->hillslopeWindowPath(element)));
    EXPECT_TRUE(element.isProjectShared());
    EXPECT_EQ(element.projectPath().find('@'), std::string::npos);
    EXPECT_TRUE(docOf(view).isModified());

    saveAndReopen();
    EXPECT_EQ(view->getProject()->findHillslope("H1")->fileLabel(), "steep_H1");
}

// A project that does not read (its soil is gone, and no other is chosen)
// leaves the hillslope's own project, and the watershed unchanged.
TEST_F(ElementImportsWindow, AHillslopeProjectThatDoesNotReadLeavesTheOldOne) {
    const std::string folder = gDirectories.getProjectsDir();
    std::string broken = testing_support::readText(folder + "/concave-three-soils.prj");
    // 26 is the length of "fenwick_loam_over_till.sol", so exactly the file name is swapped.
    // Should the sample no longer name that soil, find gives npos and replace throws, so the test
    // cannot pass on an unbroken project.
    broken.replace(broken.find("fenwick_loam_over_till.sol"), 26, "gone.sol");
    testing_support::writeText(folder + "/broken.prj", broken);
    MapObject* h1 = object("H1");
    view->setSelectedObject(h1);
    WsHillslope& element = *h1->getHillslope();
    const std::string label = element.fileLabel();
    // Kept to compare identity: the element must hold the very same project object afterwards, not
    // an equal one read again.
    const project* own = element.getProject();
    const std::string saved = testing_support::readText(path);

    reporter.clear();
    reporter.answerFile("broken.prj");  // and No to choosing another soil
    view->onElementCommand(element_cmd::ImportHillslope);
    ASSERT_EQ(reporter.errors().size(), 1u);
    // Only the path and the blank line after it are given here; the wording of the reason is left
    // open.
    EXPECT_TRUE(reporter.hasError("Import Hillslope", folder + "/broken.prj\n\n"));
    EXPECT_EQ(element.getProject(), own);
    EXPECT_TRUE(element.getProject()->isValid());
    EXPECT_EQ(element.fileLabel(), label);
    EXPECT_FALSE(docOf(view).isModified());
    EXPECT_EQ(testing_support::readText(path), saved);

    // Saved and opened again, the hillslope has its project.
    docOf(view).setModifiedAndRefresh();
    // The failed import left the document unmodified, so it was marked by hand above; otherwise
    // the helper's check that saving clears the flag would prove nothing.
    saveAndReopen();
    const WsHillslope& again = *view->getProject()->findHillslope("H1");
    EXPECT_EQ(again.fileLabel(), label);
    ASSERT_TRUE(again.getProject());
    EXPECT_TRUE(again.getProject()->isValid());
    EXPECT_TRUE(view->getProject()->isReadWhole());
}

// The element's window holds unsaved edits: the import asks as the window's close does,
// and a project that does not read (an empty file) closes nothing and asks nothing.
TEST_F(ElementImportsWindow, AHillslopeWindowWithEditsIsAskedAboutAndKeptByCancelOrAFailedImport) {
    const std::string folder = gDirectories.getProjectsDir();
    testing_support::writeText(folder + "/empty.prj", "");
    MapObject* h1 = object("H1");
    view->setSelectedObject(h1);
    WsHillslope& element = *h1->getHillslope();
    view->onElementCommand(element_cmd::HillslopeViewEdit);
    CHollinView* window = nullptr;
    ASSERT_TRUE(view->findHillslopeDocument(view->hillslopeWindowPath(element), &window));
    project* edited = window->getProject();
    edited->setSimulationYears(7);
    // The edit was made directly on the project, so the flag that makes the window ask is set by
    // hand.
    window->GetDocument()->setModifiedFlag(true);
    const std::string label = element.fileLabel();

    struct Case {
        const char* file;
        int questions;  // "Save changes to TROV project?" boxes
        QMessageBox::StandardButton answer;
        bool imported;
    };
    // The cases run in order on the same window. The first two must leave it as it is, so the
    // importing one comes last: it replaces the window and project that the earlier checks compare
    // against.
    const Case cases[] = {
        {"empty.prj", 0, QMessageBox::Cancel, false},
        {"concave-three-soils.prj", 1, QMessageBox::Cancel, false},
        {"concave-three-soils.prj", 1, QMessageBox::No, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.answer));
        reporter.clear();
        reporter.answerFile(c.file);
        qt_testing::ModalDriver driver;
        std::vector<std::string> asked;
        // One handler is queued for each expected question. The empty file expects none, so its
        // answer is never used.
        for (int i = 0; i < c.questions; ++i)
            driver.then([&asked, &c](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_TRUE(box);
                asked.push_back(box->text().toStdString());
                box->button(c.answer)->click();
            });
        view->onElementCommand(element_cmd::ImportHillslope);
        // With 0 questions the expected list is empty; with 1 it holds the text once.
        EXPECT_EQ(asked, std::vector<std::string>(c.questions, "Save changes to TROV project?"));
        EXPECT_TRUE(driver.idle());
        // The unreadable file gives one error box and no question; a readable one gives the
        // question and no error, whatever the answer.
        EXPECT_EQ(reporter.errors().size(), c.questions == 0 ? 1u : 0u);
        CHollinView* now = nullptr;
        // The path is worked out again for each case, since it follows the element's project file,
        // which a successful import changes.
        ASSERT_TRUE(view->findHillslopeDocument(view->hillslopeWindowPath(element), &now));
        if (!c.imported) {
            // The window, its project and its edits are as they were; the watershed too.
            EXPECT_EQ(now, window);
            EXPECT_EQ(now->getProject(), edited);
            EXPECT_EQ(edited->simulationYears(), 7);
            EXPECT_TRUE(now->GetDocument()->isModified());
            EXPECT_EQ(element.getProject(), edited);
            EXPECT_EQ(element.fileLabel(), label);
            EXPECT_FALSE(docOf(view).isModified());
        } else {
            EXPECT_EQ(element.fileLabel(), "concave-three-soils_H1");
            // Answering No dropped the edits, so the window now found starts unmodified, while the
            // watershed is marked for its new project.
            EXPECT_FALSE(now->GetDocument()->isModified());
            EXPECT_TRUE(docOf(view).isModified());
        }
    }
}

TEST_F(ElementImportsWindow, AClimateASoilASlopeAndTheDefinitionsGoIntoTheirElements) {
    MapObject* c1 = object("C1");
    view->setSelectedObject(c1);

    reporter.answerFile("pluvex/fernhall_storm_in.cli");
    view->onElementCommand(element_cmd::ImportClimate);
    EXPECT_EQ(view->getProject()->climateFileName(), gDirectories.climatesDir() + "/pluvex/fernhall_storm_in.cli");

    reporter.answerFile("old_quarry_clay_loam.sol");
    view->onElementCommand(element_cmd::ImportSoil, c1);
    EXPECT_EQ(c1->getChannel()->soilName(), "old_quarry_clay_loam.sol");
    // Without a channel under the cursor the soil goes nowhere.
    reporter.answerFile("brackenmoor_sandy_loam.sol");
    // C1 is still the selected object, so the unchanged soil also shows that the command does not
    // fall back to the selection.
    view->onElementCommand(element_cmd::ImportSoil, nullptr);
    EXPECT_EQ(c1->getChannel()->soilName(), "old_quarry_clay_loam.sol");

    // Each slope goes through the one scratch copy, scaled to the channel's length.
    const std::string scratch = channelProfilePath(kChannelChosenProfile);
    const float length = c1->getChannel()->length();
    for (const char* slopeFile : {"convex.slp", "five_segments.slp"}) {
        reporter.answerFile(slopeFile);
        view->onElementCommand(element_cmd::ImportSlope, c1);
        // The scratch file matches the chosen file exactly; the scaling shows only in the
        // channel's profile. The second pass also shows that nothing of the first slope is left in
        // the scratch file.
        EXPECT_EQ(testing_support::readText(scratch),
                  testing_support::readText(gDirectories.getSlopesDir() + "/" + slopeFile));
        ASSERT_TRUE(c1->getChannel()->profile());
        EXPECT_NEAR(c1->getChannel()->profile()->getLength(), length, 0.01f);
    }
    // This is the count for five_segments.slp, the last slope imported, and it must survive the
    // reopen.
    const int points = c1->getChannel()->profile()->getPointCount();

    std::string channelRecord, pondRecord;
    {
        qt_testing::ModalDriver driver;
        driver.then(pickRecord(1, &channelRecord));
        view->onElementCommand(element_cmd::ImportChannel, c1);
    }
    const std::string key = c1->getChannel()->definitionName();
    // The list shows record names while the channel stores a key, so the picked name is translated
    // before comparing.
    EXPECT_EQ(gDatabaseManager->getChannelDB()->keyForName(channelRecord), key);
    // The impoundment command is sent without an element, so its target has to be selected first.
    view->setSelectedObject(object("I1"));
    {
        qt_testing::ModalDriver driver;
        driver.then(pickRecord(0, &pondRecord));
        view->onElementCommand(element_cmd::ImportImpoundment);
    }
    EXPECT_EQ(WsImpoundment::definitionName(object("I1")->getImpoundment()->definition()), pondRecord);
    EXPECT_TRUE(docOf(view).isModified());

    saveAndReopen();
    const ProjectNet& net = *view->getProject();
    EXPECT_EQ(net.climateFileName(), gDirectories.climatesDir() + "/pluvex/fernhall_storm_in.cli");
    const WsChannel& c = *net.findChannel("C1");
    EXPECT_EQ(c.soilName(), "old_quarry_clay_loam.sol");
    EXPECT_EQ(c.definitionName(), key);
    ASSERT_TRUE(c.profile());
    EXPECT_EQ(c.profile()->getPointCount(), points);
    EXPECT_EQ(WsImpoundment::definitionName(net.findImpoundment("I1")->definition()), pondRecord);
}

TEST_F(ElementImportsWindow, ABackgroundIsKeptOnlyWhenItReadsAndIsCopiedWhereTheWatershedFindsIt) {
    const std::string backgrounds = gDirectories.getBackgroundsDir();
    const std::string elsewhere = install + "/elsewhere";
    fs::create_directories(elsewhere);
    fs::copy_file(backgrounds + "/fernhall-creek.jpg", elsewhere + "/valley.jpg");
    testing_support::writeText(elsewhere + "/broken.bmp", "not an image");
    // This is a readable JPEG under a .png name, so it can only be refused for its extension,
    // whereas broken.bmp can only be refused for its content.
    fs::copy_file(backgrounds + "/fernhall-creek.jpg", elsewhere + "/photo.png");
    const auto choose = [](const std::string& file) {
        return [file](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->windowTitle(), "Import Background");
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(file));
        };
    };
    const auto import = [&](const std::string& file) {
        // The background is chosen in a real file dialog, not through the reporter's prepared
        // answer, so a successful import leaves the reporter empty.
        qt_testing::ModalDriver driver;
        driver.then(choose(file));
        view->onElementCommand(element_cmd::ImportImage);
        EXPECT_EQ(driver.handled(), 1);
    };
    // The path is optional, so the comparison below also holds for a watershed that starts without
    // a background.
    const std::optional<std::string> before = view->getProject()->backgroundImagePath();
    const bool hadImage = view->hasBackgroundImage();

    // A file that does not read as an image, or has another extension, changes nothing.
    for (const char* bad : {"broken.bmp", "photo.png"}) {
        SCOPED_TRACE(bad);
        reporter.clear();
        import(elsewhere + "/" + bad);
        EXPECT_TRUE(reporter.hasError("Import Background", bad));
        EXPECT_EQ(view->getProject()->backgroundImagePath(), before);
        EXPECT_EQ(view->hasBackgroundImage(), hadImage);
        EXPECT_FALSE(docOf(view).isModified());
    }

    // An image from another folder is copied into the backgrounds folder; a second one of the
    // same name but other content takes a free name.
    reporter.clear();
    import(elsewhere + "/valley.jpg");
    EXPECT_TRUE(reporter.empty());
    EXPECT_TRUE(view->hasBackgroundImage());
    EXPECT_EQ(view->getProject()->backgroundImagePath(), backgrounds + "/valley.jpg");
    EXPECT_TRUE(fs::exists(backgrounds + "/valley.jpg"));
    EXPECT_TRUE(docOf(view).isModified());
    look(view, "import-background");
    // copy_file throws when the target exists, so the old picture is removed before another takes
    // its name. With valley.jpg already in the backgrounds folder and its content different, the
    // next import becomes valley_2.jpg.
    fs::remove(elsewhere + "/valley.jpg");
    fs::copy_file(backgrounds + "/brackenmoor-vale.jpg", elsewhere + "/valley.jpg");
    import(elsewhere + "/valley.jpg");
    EXPECT_EQ(view->getProject()->backgroundImagePath(), backgrounds + "/valley_2.jpg");

    saveAndReopen();
    EXPECT_EQ(view->getProject()->backgroundImagePath(), backgrounds + "/valley_2.jpg");
    EXPECT_TRUE(view->hasBackgroundImage());
    // The watershed file stores the bare name without a folder, which is why the image has to be
    // in the backgrounds folder to be found on reopening.
    EXPECT_TRUE(testing_support::readText(path).find("File = \"valley_2.jpg\"") != std::string::npos);
}

}  // namespace
