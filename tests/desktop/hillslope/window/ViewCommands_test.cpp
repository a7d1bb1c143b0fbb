/*
 * Drives the hillslope view's menu commands through onCommand and checks what they leave behind:
 * clipboard text, files, the frame title, the modified flag and reported boxes. Recording services
 * take the place of opening documents and keeping the recent list, so tests can read what was
 * asked of them. Commands that open a modal box or dialog block until it closes, so its answer is
 * queued on a ModalDriver beforehand. The text of copied results is also tested alone, with
 * made-up cells.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include <sys/stat.h>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/commands/ViewCommandTexts.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/qt/DesktopOpener.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"
#include "tests/desktop/hillslope/ResultGridTestSupport.h"

namespace {

using namespace hillslope_view_testing;
using qt_testing::ModalDriver;

TEST(ViewCommandTexts, CopyResultsLaysOutTheSummaryAndStopsEachBlockAtTheFirstUnnamedRow) {
    // Each made-up cell spells its own row and column, so the expected text shows which cells are
    // read and in what order: s12 is row 1, column 2.
    const auto summary = [](int r, int c) { return "s" + std::to_string(r) + std::to_string(c); };
    // Row 3 has no name, so the block stops after two rows. Its rows begin at column 2, which is
    // the cell that decides whether a row is named.
    const auto soils = [](int r, int c) { return r <= 2 ? "a" + std::to_string(r) + std::to_string(c) : std::string(); };
    const auto none = [](int, int) { return std::string(); };
    const std::string text = view_command::copyResultsText(summary, soils, none);
    // Summary cells are followed by two tabs and soil cells by one. Every block ends with a blank
    // line, the empty third one included, hence the run of line breaks at the end.
    EXPECT_EQ(text,
              "s10\t\ts11\t\ts12\t\t\ns20\t\ts21\t\ts22\t\t\ns30\t\ts31\t\ts32\t\t\ns40\t\ts41\t\ts42\t\t\n\n"
              "a12\ta13\ta14\ta15\ta16\ta17\ta18\t\na22\ta23\ta24\ta25\ta26\ta27\ta28\t\n\n\n");
    // These cells are never empty, so no block stops early and the text runs into the limit; it is
    // cut to one character less than that.
    const auto huge = [](int, int) { return std::string(200, 'x'); };
    EXPECT_EQ(view_command::copyResultsText(huge, huge, huge).size(), view_command::kCopyResultsLimit - 1);
}

class ViewCommandsTest : public HillslopeViewTest {
protected:
    // Both hooks are global. The URL opener set in a test refers to a local vector of that test,
    // so leaving it installed would let a later command write to memory that is gone.
    void TearDown() override {
        CSaveCheckFileDlg::setChooser({});
        trov::qt::setUrlOpener({});
        HillslopeViewTest::TearDown();
    }
};

TEST_F(ViewCommandsTest, CopyResultsPutsTheGridsOnTheClipboard) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    view->onCommand(cmd::CopyResults);
    const QString text = QGuiApplication::clipboard()->text();
    const QStringList lines = text.split('\n');
    ASSERT_GE(lines.size(), 9);
    const auto* summary = control<HillslopeSummaryGrid>(view, CHollinView::SummaryGrid);
    EXPECT_TRUE(lines[0].startsWith(result_grid_testing::cellText(*summary, 1, 0) + "\t\t"));
    // Three soils, then the two managements.
    const auto* soils = &view->soilGrid();
    EXPECT_TRUE(lines[5].startsWith(result_grid_testing::cellText(*soils, 1, 2) + "\t"));
    EXPECT_TRUE(lines[8].isEmpty());
    EXPECT_TRUE(lines[9].contains("Wheat") || lines[9].contains("wheat"));
}

TEST_F(ViewCommandsTest, NewMakesADocumentFromTheTemplateAndOpenOpensTheChosenProject) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    // A new hillslope comes from the template named in the configuration, a new watershed from
    // default.prw; the check below relies on this order of the two commands.
    view->onCommand(cmd::FileNew);
    view->onCommand(cmd::NewWatershed);
    ModalDriver driver;
    driver.then([this](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(projectPath("default.prj")));
    });
    view->onCommand(cmd::FileOpen);
    const std::string projects = gDirectories.getProjectsDir();
    EXPECT_EQ(services.templatesUsed,
              (std::vector<std::string>{projects + "/" + gConfiguration->getTemplate(), projects + "/default.prw"}));
    EXPECT_EQ(services.openedDocuments, std::vector<std::string>{projectPath("default.prj")});
}

TEST_F(ViewCommandsTest, SaveAsTitlesTheFrameWithTheRunNumberAndAFailedSaveKeepsTheFlag) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    project* p = view->getProject();
    view->OnMetric();
    // Set by hand so that the later check proves the save cleared it.
    view->GetDocument()->setModifiedFlag(true);
    const std::string target = projectPath("renamed.prj");
    CSaveCheckFileDlg::setChooser([target](const CSaveCheckFileDlg&) { return std::optional<std::string>(target); });
    view->onCommand(cmd::FileSaveAs);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(p->filePath(), target);
    // Named as on opening, without folder or extension; the new file goes on the recent list.
    const std::string title = "renamed [" + std::to_string(p->serialNumber()) + "]";
    EXPECT_EQ(frameOf(view)->windowTitle().toStdString(), title);
    EXPECT_EQ(services.recentFiles, std::vector<std::string>{target});
    EXPECT_FALSE(view->GetDocument()->isModified());
    // Painting must not put another title over the one Save As gave.
    view->repaint();
    EXPECT_EQ(frameOf(view)->windowTitle().toStdString(), title);

    // A file that cannot be replaced: reported, still modified.
    view->GetDocument()->setModifiedFlag(true);
    fs::remove(target);
    // With a folder standing at the project's path the written file cannot take its place. The
    // save then fails at its last step, and the message must name the folder as the reason.
    fs::create_directories(target + "/in-the-way");
    view->onCommand(cmd::FileSave);
    EXPECT_TRUE(reporter.hasError("Project: " + target, "Save failed\nCould not write " + target + ".\n" + target +
                                                            " is a folder, not a file.\nCould not replace " + target))
        << (reporter.empty() ? std::string() : reporter.entries().back().text);
    EXPECT_TRUE(view->GetDocument()->isModified());
    // Emptied so that the check after the next Save As sees only that command's errors.
    reporter.clear();
    const std::string blocked = projectPath("no-such-folder/x.prj");
    CSaveCheckFileDlg::setChooser([blocked](const CSaveCheckFileDlg&) { return std::optional<std::string>(blocked); });
    view->onCommand(cmd::FileSaveAs);
    EXPECT_FALSE(reporter.errors().empty());
    EXPECT_TRUE(view->GetDocument()->isModified());
    // A failed Save As leaves the project on its former path and adds nothing to the recent list,
    // which still holds the one entry from the first save.
    EXPECT_EQ(p->filePath(), target);
    EXPECT_EQ(services.recentFiles, std::vector<std::string>{target});
}

TEST_F(ViewCommandsTest, ReadOnlyAndWatershedProjectsRefuseTheirSave) {
    // The file is made read-only before it is opened and writable again at the end, so the refusal
    // is tested on a file whose permissions really forbid writing.
    const std::string path = projectPath("single-storm.prj");
    ::chmod(path.c_str(), 0444);
    CHollinView* view = open(path);
    ASSERT_TRUE(view);
    view->GetDocument()->setModifiedFlag(true);
    view->onCommand(cmd::FileSave);
    EXPECT_TRUE(reporter.hasError("Warning", "Current prj file is read-only from TROV distribution."));
    EXPECT_TRUE(view->GetDocument()->isModified());
    // From here the refusal has another cause: a hillslope that belongs to a watershed may not
    // change its file name, so Save As is turned down with its own box.
    view->setWatershedHillslope(true);
    view->onCommand(cmd::FileSaveAs);
    EXPECT_TRUE(reporter.hasError("Use Save to record changes", "Watershed hillslope file names can not be changed"));
    ::chmod(path.c_str(), 0644);
}

TEST_F(ViewCommandsTest, TheSeepageSwitchFollowsItsFile) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    // The existence of this file is the switch: the menu mark follows it, a confirmed command
    // creates it when absent and removes it when present.
    const std::string file = gDirectories.getRunsDir() + "/trov_ui.txt";
    ModalDriver driver;
    // Each command asks once, so one answer is queued before each. Cancel comes first, to show
    // that asking alone creates nothing.
    driver.then(ModalDriver::press(QMessageBox::Cancel));
    view->onCommand(cmd::AlternateSeepage);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(view->commandChecked(cmd::AlternateSeepage), false);
    driver.then(ModalDriver::press(QMessageBox::Yes));
    view->onCommand(cmd::AlternateSeepage);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(view->commandChecked(cmd::AlternateSeepage), true);
    driver.then(ModalDriver::press(QMessageBox::Yes));
    view->onCommand(cmd::AlternateSeepage);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(ViewCommandsTest, WebPagesOpenTheirUrlsAndABreakpointCheckRefusesOtherFiles) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    std::vector<QString> opened;
    // Collects the addresses instead of starting a browser, and returns true to report them as
    // opened.
    trov::qt::setUrlOpener([&](const QUrl& url) {
        opened.push_back(url.toString());
        return true;
    });
    view->onCommand(cmd::OnlineInterfaces);
    view->onCommand(cmd::HomePage);
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("https://www.trovmodel.gov/"),
                                            QStringLiteral("https://www.trovmodel.gov/")}));

    ModalDriver driver;
    // An ordinary climate file, which the breakpoint check has to turn down.
    const std::string climate = install + "/data/climates/pluvex/fernhall_ridge_in.cli";
    driver.then([climate](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        qt_testing::chooseInFileDialog(dialog, QString::fromStdString(climate));
    });
    view->onCommand(cmd::BreakpointCheck);
    // The refused file must still be there: it belongs to the installed data.
    EXPECT_TRUE(fs::exists(climate));
    EXPECT_FALSE(reporter.entries().empty());
    // Two boxes are told apart by place: the command's own introduction comes first and the
    // refusal last.
    EXPECT_EQ(reporter.entries().front().caption, "Breakpoint Climate Graphs");
    EXPECT_EQ(reporter.entries().back().caption, "File not valid");
}

}  // namespace
