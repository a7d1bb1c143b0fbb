/*
 * Exercises the import window from the outside: a temporary data folder is filled, the window is
 * shown on it with a file mask, and its tree and buttons are operated as a user would. Results are
 * read from chosenFile, the dialog result, the files on disk, and the recorded messages and help
 * topics. Modal dialogs opened by a button are answered by a ModalDriver, whose handler has to be
 * queued before the click.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "tests/desktop/exchange/FileImportTestSupport.h"
#include "desktop/exchange/CFileImport.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/common/RecordingAppServices.h"

namespace {

using file_import_test::DataFolder;
using file_import_test::findItem;
using file_import_test::outline;
using qt_testing::ModalDriver;

// Sends the full event sequence of a double click to the viewport, which is the widget that
// receives mouse events in a Qt item view. The item must be laid out, with its parent folders
// expanded, or its rectangle is empty and the click lands elsewhere. sendEvent returns after
// handling, so the effect can be checked right away.
void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    const QPointF at = tree->visualItemRect(item).center();
    QWidget* viewport = tree->viewport();
    const QPointF global = viewport->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The buttons argument holds those still down after the event, hence none on a release.
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

// Picks the file in the open-file dialog that comes up.
ModalDriver::Handler pickFile(const std::string& path) {
    // The path is captured by value because the handler runs later, when the dialog appears. Any
    // other kind of window is rejected so that it cannot keep the test waiting.
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return ModalDriver::reject(w);
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path));
    };
}

// The dialog is declared last and so destroyed first, while the reporter and the services are
// still there.
class CFileImportTest : public desktop_testing::QtTest {
protected:
    // Folder and mask are set before show(), since the tree is expected to be filled once the
    // window is up. The separator flag lets tests cover both spellings of the folder.
    void open(const DataFolder& data, const std::string& mask = "*.sol", bool trailingSeparator = true) {
        dlg.initialFolder = data.folder() + (trailingSeparator ? "/" : "");
        dlg.fileMask = mask;
        dlg.show();
    }
    QTreeWidget* tree() const { return dlg.tree(); }

    trov::RecordingReporter rec;
    desktop_testing::RecordingAppServices services;
    CFileImport dlg;
};

}  // namespace

TEST_F(CFileImportTest, TheTreeShowsFoldersThenFilesWithTheirImagesAndNothingSelected) {
    // The names mix letter case and include c.sol2, which must not pass for a .sol file. In the
    // expected outline the number after the bar is the image: 1 for the opened top folder, 0 for
    // closed folders, 2 for files.
    const DataFolder data{"a.sol", "B.SOL", "c.sol2", "z/", "Archive/in.sol"};
    dlg.prompt = "Select a soil file:";
    open(data);
    EXPECT_EQ(dlg.windowTitle(), "Select a soil file:");
    EXPECT_EQ(outline(tree()), "soils|1\n"
                               "  Archive|0\n"
                               "    in|2\n"
                               "  z|0\n"
                               "  a|2\n"
                               "  B|2\n");
    EXPECT_TRUE(tree()->selectedItems().isEmpty());

    // Opening or closing a folder changes its picture and lets go of the selection.
    QTreeWidgetItem* archive = findItem(tree(), {"Archive"});
    // Something is selected before each change of the folder, otherwise the empty selection
    // afterwards would prove nothing.
    findItem(tree(), {"a"})->setSelected(true);
    archive->setExpanded(true);
    EXPECT_EQ(archive->data(0, CFileImport::kImageRole).toInt(), CFileImport::OpenFolder);
    EXPECT_TRUE(tree()->selectedItems().isEmpty());
    findItem(tree(), {"Archive", "in"})->setSelected(true);
    archive->setExpanded(false);
    EXPECT_EQ(archive->data(0, CFileImport::kImageRole).toInt(), CFileImport::ClosedFolder);
    EXPECT_TRUE(tree()->selectedItems().isEmpty());
    EXPECT_TRUE(rec.empty());
}

TEST_F(CFileImportTest, TheOutsideSourcesAreOfferedForSoilsAndClimatesOnly) {
    struct Case {
        const char* mask;
        bool soils, climates, refresh;
    };
    // Each mask gets its own window, and an empty data folder is enough because the buttons depend
    // on the mask and not on the files. The browse button is there for all four.
    for (const Case& c : {Case{"*.sol", true, false, true}, Case{"*.cli", false, true, true},
                          Case{"*.slp", false, false, false}, Case{"*.prj", false, false, false}}) {
        const DataFolder data{};
        CFileImport window;
        window.initialFolder = data.folder();
        window.fileMask = c.mask;
        window.show();
        EXPECT_EQ(window.moreSoilsButton()->isVisible(), c.soils) << c.mask;
        EXPECT_EQ(window.moreClimatesButton()->isVisible(), c.climates) << c.mask;
        EXPECT_EQ(window.refreshButton()->isVisible(), c.refresh) << c.mask;
        EXPECT_TRUE(window.browseButton()->isVisible()) << c.mask;
    }
}

TEST_F(CFileImportTest, OkTakesAFileAndGivesItRelativeToTheFolder) {
    const DataFolder data{"a/b/x.sol", "a/b/y.sol", "top.sol"};
    open(data, "*.sol", false);
    dlg.accept();
    // A QDialog starts with the result Rejected, so this alone would not show a refusal; the two
    // messages and the window still being visible do.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    findItem(tree(), {"a"})->setSelected(true);
    dlg.accept();
    ASSERT_EQ(rec.entries().size(), 2u);
    EXPECT_EQ(rec.entries()[0].text, "No data file is selected!");
    EXPECT_EQ(rec.entries()[1].text, "Selected item is invalid!");
    EXPECT_TRUE(dlg.isVisible());

    // Folders are expanded before the file is selected, because expanding one clears the
    // selection.
    findItem(tree(), {"a"})->setExpanded(true);
    findItem(tree(), {"a", "b"})->setExpanded(true);
    findItem(tree(), {"a", "b", "x"})->setSelected(true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.chosenFile, "a/b/x.sol");
}

TEST_F(CFileImportTest, ADoubleClickTakesAFileButOnlyOpensAFolder) {
    const DataFolder data{"sub/x.sol", "top.sol"};
    open(data);
    // The first double click must leave the folder expanded, which also gives the file inside it a
    // visible rectangle for the second one.
    QTreeWidgetItem* sub = findItem(tree(), {"sub"});
    doubleClick(tree(), sub);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(sub->isExpanded());
    EXPECT_TRUE(rec.empty());
    doubleClick(tree(), findItem(tree(), {"sub", "x"}));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.chosenFile, "sub/x.sol");
}

TEST_F(CFileImportTest, CancelChoosesNothing) {
    const DataFolder data{"a.sol"};
    open(data);
    findItem(tree(), {"a"})->setSelected(true);
    // The button is looked up by its object name, so renaming the widget makes findChild return
    // null here.
    dlg.findChild<QPushButton*>("control2")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(dlg.chosenFile.empty());
}

TEST_F(CFileImportTest, F1OpensTheTopicOfTheKind) {
    const DataFolder data{};
    for (const auto& [mask, topic] : {std::pair{"*.slp", 0x21002}, std::pair{"*.cli", 0x21000},
                                      std::pair{"*.rot", 0x21001}, std::pair{"*.sol", 0x20000 + 290}}) {
        CFileImport window;
        window.initialFolder = data.folder();
        window.fileMask = mask;
        window.show();
        qt_testing::keyClick(&window, Qt::Key_F1);
        // The recorder outlives the windows and collects topics across the loop, so the newest
        // entry belongs to the current mask.
        ASSERT_FALSE(services.helpTopics.empty());
        EXPECT_EQ(services.helpTopics.back(), topic) << mask;
    }
}

TEST_F(CFileImportTest, BrowseCopiesAFileInAndAsksBeforeReplacingOne) {
    const DataFolder data{"old.sol"};
    // One source has a name that is new to the data folder, the other clashes with old.sol; both
    // lie outside the shown folder.
    const std::string fresh = (data.outside() / "fresh.sol").string();
    const std::string mine = (data.outside() / "old.sol").string();
    testing_support::writeText(fresh, "fresh\n");
    testing_support::writeText(mine, "mine\n");
    open(data, "*.sol", false);
    ModalDriver driver;

    driver.then(pickFile(fresh));
    dlg.browseButton()->click();
    EXPECT_EQ(testing_support::readText(data.root() / "fresh.sol"), "fresh\n");
    EXPECT_NE(findItem(tree(), {"fresh"}), nullptr);
    EXPECT_TRUE(rec.empty());

    // No keeps the file there, Yes replaces it; a read-only one stays as it is.
    for (bool yes : {false, true}) {
        rec.answerYesNo(yes);
        driver.then(pickFile(mine));
        dlg.browseButton()->click();
        ASSERT_EQ(rec.entries().size(), 1u);
        EXPECT_EQ(rec.entries()[0].caption, "old.sol already exists in the soil database");
        EXPECT_EQ(rec.entries()[0].text, "Do you want to replace with your selection?");
        EXPECT_EQ(testing_support::readText(data.root() / "old.sol"), yes ? "mine\n" : "content of old.sol\n");
        rec.clear();
    }
    ASSERT_TRUE(trov::makeReadOnly(data.root() / "old.sol"));
    // The source gets new content, so that finding "mine" afterwards proves the read-only file was
    // left alone. Even with Yes there are two entries: the question, then the refusal.
    testing_support::writeText(mine, "mine again\n");
    rec.answerYesNo(true);
    driver.then(pickFile(mine));
    dlg.browseButton()->click();
    ASSERT_EQ(rec.entries().size(), 2u);
    EXPECT_EQ(rec.entries()[1].caption, "old.sol");
    EXPECT_EQ(rec.entries()[1].text, "File is read-only and can not be replaced");
    EXPECT_EQ(testing_support::readText(data.root() / "old.sol"), "mine\n");
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(CFileImportTest, CancellingTheSoilSourceChoiceStartsNothing) {
    const DataFolder data{};
    open(data);
    ModalDriver driver;
    // The queued handler closes the source choice. One handled window and none unexpected show
    // that nothing else was opened after it.
    driver.then(ModalDriver::reject);
    dlg.moreSoilsButton()->click();
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_FALSE(dlg.isExtractorRunning());
    EXPECT_TRUE(rec.empty());
}

TEST_F(CFileImportTest, MoreClimatesOpensTheInstalledServiceAndShowsWhatItFetched) {
    const DataFolder data{"a.cli"};
    int opened = 0;
    // The setter returns the function it replaces, which is put back below. The lambda holds
    // references to locals, so it must not stay installed after the test. Writing a file from it
    // stands for a download and shows that the tree is refreshed once the service returns.
    const auto previous = CFileImport::setClimateWebService([&] {
        ++opened;
        testing_support::writeText(data.root() / "fetched.cli", "climate\n");
    });
    open(data, "*.cli");
    ASSERT_TRUE(dlg.moreClimatesButton()->isEnabled());
    dlg.moreClimatesButton()->click();
    EXPECT_EQ(opened, 1);
    EXPECT_NE(findItem(tree(), {"fetched"}), nullptr);
    CFileImport::setClimateWebService(previous);

    // With the earlier setting back in place no service is installed, and a window shown now has
    // its button disabled.
    CFileImport without;
    without.initialFolder = data.folder();
    without.fileMask = "*.cli";
    without.show();
    EXPECT_FALSE(without.moreClimatesButton()->isEnabled());
}
