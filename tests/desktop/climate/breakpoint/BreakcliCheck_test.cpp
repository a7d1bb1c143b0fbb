/*
 * Checks which dialog a climate file's details open in, and what follows from each choice in the
 * breakpoint one. The first tests call the chooser and the dialog directly. The later ones call
 * editOtherClimateFile, which blocks in modal dialogs, so their handlers are queued on a
 * ModalDriver beforehand. An empty result means that the project keeps its climate file, and a
 * path names the new one.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/climate/breakpoint/BreakClimate.h"
#include "desktop/climate/breakpoint/CBreakCliCheck.h"
#include "desktop/climate/generator/ClimateDetailsChoice.h"
#include "engine/inputs/Climate.h"
#include "platform/qt/DesktopOpener.h"
#include "tests/desktop/climate/BreakpointGenerationFixture.h"

namespace {

namespace fs = std::filesystem;
using breakpoint_testing::BreakpointGenerationTest;
using qt_testing::ModalDriver;

// Replaces the desktop's file opener with one that records the path and reports success, so no
// viewer starts during a test. The opener captures this fixture, so the destructor must put the
// previous one back.
class BreakCliCheckTest : public BreakpointGenerationTest {
protected:
    BreakCliCheckTest() {
        previousOpener = trov::qt::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toLocalFile().toStdString());
            return true;
        });
    }
    ~BreakCliCheckTest() override { trov::qt::setUrlOpener(previousOpener); }

    // Writes a five-line climate header with the given station line as its third line, then reads
    // it back. The returned header refers to a file that stays in the sandbox for the rest of the
    // test.
    climate headerOf(const std::string& name, const std::string& stationLine) const {
        const fs::path p = box.climates() / name;
        testing_support::writeText(p, "5.30\n1 1 0\n" + stationLine + "\n labels\n 41.0 -93.0 300 10 1 2\n");
        climate c;
        c.readHeader(p.string());
        return c;
    }

    trov::qt::UrlOpener previousOpener;
    std::vector<std::string> opened;
};

TEST_F(BreakCliCheckTest, TheClimateCommandChoosesTheDialogByTheFilesMaker) {
    struct Case {
        const char* name;
        const char* stationLine;
        ClimateDetailsDialog expected;
    };
    // The station line decides: PLUVEX followed by fields between bars means the web service,
    // PLUVEX or TROVDESK alone the climate dialog, and a bare station name the breakpoint check.
    const Case cases[] = {
        {"web.cli", " Station:  STORY IA PLUVEX VERSION 5.3 |County|Iowa|Story|42.036000|-93.465000|Y",
         ClimateDetailsDialog::WebService},
        {"pluvex.cli", " Station:  FERNHALL RIDGE IN                       PLUVEX VERSION 5.3",
         ClimateDetailsDialog::ClimateDialog},
        {"desktop.cli", " Station:  MILLBROOK IA TROVDESK breakpoint import", ClimateDetailsDialog::ClimateDialog},
        {"tempra.cli", " Station: Ames", ClimateDetailsDialog::BreakpointCheck},
    };
    for (const Case& c : cases) {
        const climate header = headerOf(c.name, c.stationLine);
        EXPECT_EQ(chooseClimateDetailsDialog(&header), c.expected) << c.name;
    }
    climate unreadable;
    // A header whose file could not be read goes to the breakpoint check, unlike a null header,
    // which goes to the climate dialog at the end of this test.
    unreadable.readHeader((box.climates() / "missing.cli").string());
    EXPECT_EQ(chooseClimateDetailsDialog(&unreadable), ClimateDetailsDialog::BreakpointCheck);
    climate sample;
    sample.readHeader((box.climates() / "millbrook_bp_ia.cli").string());
    EXPECT_EQ(chooseClimateDetailsDialog(&sample), ClimateDetailsDialog::BreakpointCheck);
    EXPECT_EQ(chooseClimateDetailsDialog(nullptr), ClimateDetailsDialog::ClimateDialog);
}

TEST_F(BreakCliCheckTest, DialogOffersTextFirstAndNeverTheWindowsProgram) {
    CBreakCliCheck dlg(nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Break Point Climate Data");
    EXPECT_TRUE(dlg.textButton()->isChecked());
    EXPECT_FALSE(dlg.windowsButton()->isEnabled());
    // The text button is already checked, yet the answer stays false until accept takes the choice
    // over.
    EXPECT_FALSE(dlg.viewAsText());
    dlg.accept();
    EXPECT_TRUE(dlg.viewAsText());
    dlg.generatorButton()->click();
    // A second accept reads the buttons again, so the earlier answer does not stick.
    dlg.accept();
    EXPECT_FALSE(dlg.viewAsText());
}

TEST_F(BreakCliCheckTest, ContinueWithTheTextChoiceOpensTheFileInTheViewer) {
    const std::string path = (box.climates() / "millbrook_bp_ia.cli").string();
    climate header;
    header.readHeader(path);
    ModalDriver driver;
    // Accepting untouched is enough, because text is the choice the dialog starts with.
    driver.then(ModalDriver::accept);
    // Viewing the file changes nothing in the project, so no new path comes back.
    EXPECT_EQ(editOtherClimateFile(&header, path, nullptr), std::nullopt);
    EXPECT_EQ(opened, std::vector<std::string>{path});
    EXPECT_EQ(driver.unexpected(), 0);
}

// Where no program opens the file, the user is told which file it was.
TEST_F(BreakCliCheckTest, NoViewerForTheTextIsTold) {
    const std::string path = (box.climates() / "millbrook_bp_ia.cli").string();
    // Takes the place of the fixture's recorder. The result is dropped on purpose: previousOpener
    // still holds the opener from before the test, and that is the one the destructor restores.
    trov::qt::setUrlOpener([](const QUrl&) { return false; });
    ModalDriver driver;
    driver.then(ModalDriver::accept);
    EXPECT_EQ(editOtherClimateFile(nullptr, path, nullptr), std::nullopt);
    EXPECT_TRUE(rec.hasError("Open", "Could not open the file\n" + path + "\nNo program to open it is installed"));
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(BreakCliCheckTest, CancelOpensNothing) {
    ModalDriver driver;
    driver.then(ModalDriver::reject);
    // The file need not exist, since a cancelled dialog opens nothing.
    EXPECT_EQ(editOtherClimateFile(nullptr, "x.cli", nullptr), std::nullopt);
    EXPECT_TRUE(opened.empty());
    // Shows that the dialog did come up, so the empty list above is not just the result of nothing
    // having run.
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(BreakCliCheckTest, TheGeneratorChoiceOpensBreakClimate) {
    const climate header = headerOf("tempra.cli", " Station: Ames");
    // Used for both runs below: picks the generator in the first dialog and accepts, which brings
    // up BreakClimate for the next handler. ASSERT_NE leaves only this lambda, not the test.
    const auto chooseGenerator = [](QWidget* w) {
        auto* check = qobject_cast<CBreakCliCheck*>(w);
        ASSERT_NE(check, nullptr);
        check->generatorButton()->click();
        check->accept();
    };
    {
        // Its Cancel leaves the climate as it was.
        ModalDriver driver;
        // Set in the handler and checked after the call, so that the window is rejected whatever
        // its type and the call can return.
        bool breakClimateShown = false;
        driver.then(chooseGenerator);
        driver.then([&](QWidget* w) {
            breakClimateShown = qobject_cast<BreakClimate*>(w) != nullptr;
            ModalDriver::reject(w);
        });
        EXPECT_EQ(editOtherClimateFile(&header, header.getFilePath(), nullptr), std::nullopt);
        EXPECT_TRUE(breakClimateShown);
        EXPECT_TRUE(opened.empty());
    }
    // A run taken into the project gives the new file.
    rec.answerYesNo(true);
    // The first driver ended with its block, so this run starts with handlers of its own.
    ModalDriver driver;
    driver.then(chooseGenerator);
    driver.then([](QWidget* w) { breakpoint_testing::runStation(w, "Ames-1234"); });
    // The number in the list entry "Ames-1234" appears again in the name of the file made,
    // ia1234.cli.
    EXPECT_EQ(editOtherClimateFile(&header, header.getFilePath(), nullptr), (box.climates() / "ia1234.cli").string());
    EXPECT_TRUE(fs::exists(box.climates() / "ia1234.cli"));
    EXPECT_EQ(driver.unexpected(), 0);
}

// Saves the window as a user sees it when TROV_GRAB_DIR names a folder.
TEST_F(BreakCliCheckTest, Look) {
    CBreakCliCheck dlg(nullptr);
    // Shown without a modal loop, so no driver is needed to close it.
    dlg.show();
    const QImage image = dlg.grab().toImage();
    // The width is the one thing checked; the picture is saved only on request.
    EXPECT_GT(image.width(), 300);
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) image.save(QString(dir) + "/break-cli-check.png");
}

}  // namespace
