// Watershed files a user can trust, opened as a user opens them: copies of the
// sample with a missing background, a missing climate, a loop in the network
// or a damaged line, and files that are no watershed at all (a text, random
// bytes). Nothing of a network is lost, one box says what is wrong, a file not
// read whole is never written over, a loop is never run, a failed Save As
// keeps the old name, and the printed footer stays clear of the rows.

#include <gtest/gtest.h>

#include <utility>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/watershed/printing/WatershedReport.h"
#include "desktop/watershed/WatershedCommands.h"
#include "support/SaveFault.h"
#include "tests/engine/projects/watershed/DamagedWatershedText.h"
#include "tests/platform/qt/QtTestSupport.h"

namespace {

using namespace watershed_window_testing;
using watershed_test::randomBytes;
using watershed_test::replacedOnce;

// The save dialog answers with the path once while it lives; a refused name is Cancel then.
class SaveDialogAnswer {
public:
    explicit SaveDialogAnswer(std::string path)
        : previous_(CSaveCheckFileDlg::setChooser([this, path = std::move(path)](const CSaveCheckFileDlg&) {
              return std::exchange(answered_, true) ? std::nullopt : std::optional<std::string>(path);
          })) {}
    ~SaveDialogAnswer() { CSaveCheckFileDlg::setChooser(previous_); }
    SaveDialogAnswer(const SaveDialogAnswer&) = delete;
    SaveDialogAnswer& operator=(const SaveDialogAnswer&) = delete;

private:
    bool answered_ = false;
    CSaveCheckFileDlg::Chooser previous_;
};

class WatershedTrustedFiles : public WatershedWindowTest {
protected:
    std::string copyWith(const std::string& name, const std::string& text) const {
        const std::string path = projects() + "/" + name;
        testing_support::writeText(path, text);
        return path;
    }
    static void saveAs(CWaterDoc& doc, const std::string& path) {
        const SaveDialogAnswer answer(path);
        doc.onCommand(watershed_cmd::SaveAs);
    }
};

TEST_F(WatershedTrustedFiles, AMissingBackgroundOrClimateKeepsTheWholeNetworkAndSaves) {
    const std::string sampleText = testing_support::readText(sample());
    size_t objects = 0;
    {
        CWaterView* intact = open(sample());
        ASSERT_TRUE(intact);
        objects = intact->objects().size();
        ASSERT_GT(objects, 3u);
    }
    struct Case {
        const char* what;
        std::string from, to;
        const char* box;  // the caption of the one box; none for the background
    };
    const Case cases[] = {
        {"missing background", "fernhall-creek.jpg", "gone.jpg", nullptr},
        {"missing climate", "fernhall_ridge_in.cli", "gone.cli", "Missing Climate file:"},
    };
    for (const Case& c : cases) {
        reporter.clear();
        const std::string path = copyWith(std::string("gone-") + c.to + ".prw", replacedOnce(sampleText, c.from, c.to));
        CWaterView* view = open(path);
        ASSERT_TRUE(view) << c.what;
        EXPECT_EQ(view->objects().size(), objects) << c.what;
        // Asked for the file once; no box but the one for the climate.
        EXPECT_EQ(reporter.errors().size(), c.box ? 1u : 0u) << c.what;
        if (c.box) {
            EXPECT_TRUE(reporter.hasError(c.box, c.to)) << c.what;
        }
        if (!c.box) {
            EXPECT_FALSE(view->hasBackgroundImage());
            EXPECT_NE(view->getBackgroundColour(), 0u);  // filled, not black
        }
        // Save writes the whole network back, naming the missing file as before.
        reporter.clear();
        docOf(view).onCommand(cmd::FileSave);
        EXPECT_EQ(reporter.entries().back().caption, "Save complete") << c.what;
        const std::string saved = testing_support::readText(path);
        EXPECT_NE(saved.find("\"" + c.to + "\""), std::string::npos) << c.what;
        EXPECT_NE(saved.find("C1 (H1, 0, 0,   C2,"), std::string::npos) << c.what;
        look(view, std::string("trusted-") + c.to);
    }
}

TEST_F(WatershedTrustedFiles, AFileThatIsNoWatershedIsNotOpenedAndKept) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"text", "Notes on the creek: channel silted up in May.\n",
         "It is not a readable watershed project: line 1 is not a statement of a watershed project "
         "(\"Notes on the creek: channel silted up in May.\"), and reading stopped there."},
        {"random bytes", randomBytes(4000, 56), "It is not a readable watershed project: line "},
    };
    for (const Case& c : cases) {
        reporter.clear();
        const std::string path = copyWith(std::string(c.what) + ".prw", c.text);
        EXPECT_EQ(open(path), nullptr) << c.what;
        EXPECT_TRUE(area.subWindowList().isEmpty()) << c.what;
        ASSERT_EQ(reporter.errors().size(), 1u) << c.what;
        EXPECT_EQ(reporter.errors()[0].caption, "Could not open TROV watershed project");
        EXPECT_EQ(reporter.errors()[0].text.rfind(path + "\n\n" + c.reason, 0), 0u) << reporter.errors()[0].text;
        EXPECT_EQ(testing_support::readText(path), c.text) << c.what;
    }
}

TEST_F(WatershedTrustedFiles, AFileReadInPartOpensButIsNeverSavedOverItself) {
    const std::string text = replacedOnce(testing_support::readText(sample()), "Network {", "Netwerk {");
    const std::string path = copyWith("damaged.prw", text);
    CWaterView* view = open(path);
    ASSERT_TRUE(view);
    CWaterDoc& doc = docOf(view);
    ASSERT_EQ(reporter.errors().size(), 1u);
    EXPECT_EQ(reporter.errors()[0].caption, "Watershed project not read whole");
    EXPECT_NE(reporter.errors()[0].text.find("line "), std::string::npos);
    EXPECT_NE(reporter.errors()[0].text.find("(\"Netwerk {\")"), std::string::npos) << reporter.errors()[0].text;
    EXPECT_FALSE(view->objects().empty());

    // Save asks for another name; No writes nothing.
    reporter.clear();
    doc.setModifiedAndRefresh();
    reporter.answerYesNo(false);
    doc.onCommand(cmd::FileSave);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].kind, trov::RecordingReporter::Kind::Question);
    EXPECT_NE(reporter.entries()[0].text.find("Save the watershed under another name?"), std::string::npos);
    EXPECT_EQ(testing_support::readText(path), text);
    EXPECT_TRUE(doc.isModified());

    // Closing with the changes: Yes to saving, No to another name keeps the window and the file.
    reporter.answerYesNo(false);
    {
        qt_testing::ModalDriver driver;
        driver.then(qt_testing::ModalDriver::press(QMessageBox::Yes));
        EXPECT_FALSE(doc.saveModified());
        EXPECT_EQ(driver.handled(), 1);
    }
    // Save As onto the file itself is refused too, and says why.
    reporter.clear();
    reporter.answerYesNo(true);  // replace the existing file
    saveAs(doc, path);
    EXPECT_TRUE(reporter.hasError("Save failed", path + " was not read whole ("));
    EXPECT_EQ(testing_support::readText(path), text);
    EXPECT_EQ(doc.pathName(), path);

    // Yes takes the project to a new file, which opens whole.
    const std::string copy = projects() + "/rescued.prw";
    reporter.clear();
    reporter.answerYesNo(true);
    {
        const SaveDialogAnswer answer(copy);
        doc.onCommand(cmd::FileSave);
    }
    EXPECT_EQ(reporter.entries().back().caption, "Save complete");
    EXPECT_EQ(doc.pathName(), copy);
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(testing_support::readText(path), text);
    trov::RecordingReporter quiet;
    EXPECT_TRUE(ProjectNet(copy).isReadWhole());
}

// Opening writes nothing: a hillslope whose project does not read (answered
// No to choosing another file) makes the watershed read in part, which is
// never saved over its file.
TEST_F(WatershedTrustedFiles, AHillslopeProjectThatDoesNotReadIsNeverSavedOverItsFile) {
    const std::string sampleText = testing_support::readText(sample());
    const size_t h1 = sampleText.find("File = \"uniform-corn-soybean_H1\"");
    const std::string inlineH1 = sampleText.substr(h1, sampleText.find("      Head = (300.000,300.000)", h1) - h1);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"an older file naming a project that is gone", replacedOnce(sampleText, inlineH1, "File = \"gone.prj\"\n")},
        {"a hillslope project whose soil is gone",
         replacedOnce(sampleText, "File = \"harrowfield_silt_loam.sol\"\n", "File = \"gone.sol\"\n")},
    };
    for (const Case& c : cases) {
        reporter.clear();
        const std::string path = copyWith("part.prw", c.text);
        CWaterView* view = open(path);
        ASSERT_TRUE(view) << c.what;
        EXPECT_EQ(testing_support::readText(path), c.text) << c.what;
        EXPECT_TRUE(reporter.hasError("Watershed project not read whole", "the project of hillslope H1 ("))
            << c.what;
        CWaterDoc& doc = docOf(view);
        EXPECT_FALSE(doc.isModified()) << c.what;
        // Save asks for another name; No writes nothing.
        reporter.clear();
        reporter.answerYesNo(false);
        doc.onCommand(cmd::FileSave);
        EXPECT_EQ(testing_support::readText(path), c.text) << c.what;
        for (QMdiSubWindow* w : area.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(testing_support::readText(path), c.text) << c.what;
    }
}

TEST_F(WatershedTrustedFiles, ALoopIsSaidOnOpeningAndNeverRun) {
    const std::string text = replacedOnce(testing_support::readText(withoutPivot()), "C2 (H2, 0, 0,   0,",
                                          "C2 (H2, 0, 0,   C1,");
    const std::string path = copyWith("loop.prw", text);
    CWaterView* view = open(path);
    ASSERT_TRUE(view);
    const std::string loop = "The network has a loop: C1 drains into C2 and C2 drains into C1.";
    EXPECT_TRUE(reporter.hasError("Error in project file", loop));
    EXPECT_EQ(view->getProject()->networkNodeCount(), 3);
    EXPECT_EQ(view->getProject()->channelCount(), 2);

    for (int command : {cmd::RunWatershed, watershed_cmd::RunChannelsOnly}) {
        reporter.clear();
        docOf(view).onCommand(command);
        ASSERT_EQ(reporter.entries().size(), 1u) << command;
        EXPECT_TRUE(reporter.hasError("Can not run simulation", loop)) << command;
    }
    EXPECT_FALSE(docOf(view).hasRunResults());
    EXPECT_FALSE(fs::exists(view->getProject()->structureFileName(true)));

    // Saved, the loop stays in the file as it was given.
    reporter.clear();
    docOf(view).setModifiedAndRefresh();
    docOf(view).onCommand(cmd::FileSave);
    const std::string saved = testing_support::readText(path);
    EXPECT_NE(saved.find("C2 (H2, 0, 0,   C1,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("C1 (H1, 0, 0,   C2,"), std::string::npos) << saved;
}

TEST_F(WatershedTrustedFiles, AFailedSaveAsKeepsTheOldNameForTheNextSave) {
    const std::string path = withoutPivot();
    CWaterView* view = open(path);
    ASSERT_TRUE(view);
    CWaterDoc& doc = docOf(view);
    const std::string copy = projects() + "/creek-copy.prw";
    doc.setModifiedAndRefresh();
    reporter.clear();
    {
        const testing_support::ScopedSaveFault fault("rename", "creek-copy");
        saveAs(doc, copy);
    }
    ASSERT_EQ(reporter.errors().size(), 1u);
    EXPECT_EQ(reporter.errors()[0].caption, "Save failed");
    // The writer's step and reason follow the words of the box.
    EXPECT_EQ(reporter.errors()[0].text.rfind("Could not save watershed project\nCould not ", 0), 0u)
        << reporter.errors()[0].text;
    EXPECT_NE(reporter.errors()[0].text.find("creek-copy.prw: "), std::string::npos) << reporter.errors()[0].text;
    EXPECT_EQ(doc.pathName(), path);
    EXPECT_EQ(view->getProject()->path(), path);
    EXPECT_TRUE(doc.isModified());
    EXPECT_FALSE(fs::exists(copy));

    // Save writes the file the window came from.
    reporter.clear();
    view->getProject()->setName("renamed creek");
    doc.onCommand(cmd::FileSave);
    EXPECT_EQ(reporter.entries().back().caption, "Save complete");
    EXPECT_NE(testing_support::readText(path).find("Name = renamed creek"), std::string::npos);
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(WatershedTrustedFiles, ThePrintedFooterFollowsRowsThatReachItsPlace) {
    trov::RecordingReporter quiet;
    ProjectNet net(projects() + "/brackenmoor-vale.prw");
    ASSERT_GT(net.hillslopeCount(), 10);
    for (const int lineHeight : {172, 260}) {
        watershed_report::Metrics metrics;
        metrics.lineHeight = lineHeight;
        const std::vector<watershed_report::Text> texts = watershed_report::reportTexts(net, true, metrics, "now");
        ASSERT_FALSE(texts.empty());
        const QPoint footer = texts.back().line.at;
        EXPECT_TRUE(texts.back().line.text.startsWith("Document ")) << lineHeight;
        int lowestRow = 0;
        for (size_t i = 0; i + 1 < texts.size(); ++i) lowestRow = std::min(lowestRow, texts[i].line.at.y());
        // Its own place while the rows end above it (the usual font); below the last row with a taller one.
        EXPECT_LE(footer.y(), lowestRow - lineHeight) << lineHeight;
        EXPECT_EQ(footer.y() == profile_print::kPrintFooterY, lineHeight == 172) << lineHeight << " " << footer.y();
    }
}

}  // namespace
