/*
 * Checks which file names the save dialog accepts, first by calling onFileNameOK() directly, then
 * through doModal() with a scripted chooser and through accept() on a shown dialog. onFileNameOK()
 * returns true to keep the dialog open and false to let the name through. The recording reporter
 * collects the messages and supplies the answers to questions, so no message box has to be
 * clicked.
 */
#include <gtest/gtest.h>

#include <deque>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/platform/qt/FileDialogColumns.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

const char* const kFilter = "TROV Soil File (*.sol)|*.sol|All Files (*.*)|*.*||";
const char* const kReadOnly = "Current file is read-only from TROV distribution.\nPlease save to another file.";
const char* const kReplace = "The input file already exists! Replace it?";

class CSaveCheckFileDlgTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        writeText(dir / "data" / "soils" / "shipped.sol", "");
        // The file has to be written before it is made read-only. This attribute is what separates
        // the shipped file from mine.sol in the tests below.
        trov::makeReadOnly(dir / "data" / "soils" / "shipped.sol");
        writeText(dir / "data" / "soils" / "mine.sol", "");
    }
    std::string soils() const { return (dir / "data" / "soils").string() + "/"; }
    std::string at(const std::string& relative) const { return (dir / relative).string(); }

    TempDir dir;
    trov::RecordingReporter rec;
    CSaveCheckFileDlg dlg{false, "sol", "mine.sol", kFilter};
};

TEST_F(CSaveCheckFileDlgTest, RequiredFolderIsComparedIgnoringCase) {
    dlg.setRequiredFolder(soils());
    // False means accepted: a subfolder counts as being under the required folder, and the file
    // need not exist.
    EXPECT_FALSE(dlg.onFileNameOK(at("Data/Soils/sub/a.sol")));
    EXPECT_TRUE(rec.empty());

    EXPECT_TRUE(dlg.onFileNameOK(at("data/slopes/a.sol")));
    EXPECT_TRUE(rec.hasError("Error", "Please select a file under " + soils()));
    rec.clear();
    // Neither a way out through ".." nor a sibling folder sharing the prefix passes.
    EXPECT_TRUE(dlg.onFileNameOK(at("data/soils/../slopes/a.sol")));
    EXPECT_TRUE(dlg.onFileNameOK(at("data/soilsold/a.sol")));
    // One refusal for each of the two paths since clear(). The first begins with the required
    // folder as text but resolves to data/slopes; the second merely continues the folder's name.
    EXPECT_EQ(rec.errors().size(), 2u);
}

TEST_F(CSaveCheckFileDlgTest, ExistingFilesAreRefusedWhenShippedAndReplacedOnlyWhenAgreed) {
    // Here yes is the answer given to the replace question, keepOpen the expected return value,
    // and asked and warned tell which message must appear.
    struct Case {
        const char* name;
        std::string path;
        bool yes;
        bool keepOpen;
        bool asked;
        bool warned;
    };
    // Names without an extension are checked with .sol added: "shipped" meets the read-only
    // shipped.sol and is refused, while "mine" meets mine.sol and brings up the replace question.
    const Case cases[] = {
        {"new file", at("data/soils/new.sol"), false, false, false, false},
        {"shipped file", at("data/soils/shipped.sol"), true, true, false, true},
        {"shipped file without extension", at("data/soils/shipped"), true, true, false, true},
        {"own file, replace", at("data/soils/mine"), true, false, true, false},
        {"own file, keep", at("data/soils/mine.sol"), false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.clear();
        // An answer is queued only where a question is due, so the yes of the shipped rows is
        // never used.
        if (c.asked) rec.answerYesNo(c.yes);
        EXPECT_EQ(dlg.onFileNameOK(c.path), c.keepOpen);
        using Kind = trov::RecordingReporter::Kind;
        // The emptiness test must come first, because front() on an empty list is undefined. The
        // new file leaves no entry at all.
        const bool asked = !rec.entries().empty() && rec.entries().front().kind == Kind::Question;
        EXPECT_EQ(asked, c.asked);
        if (asked) {
            EXPECT_EQ(rec.entries().front().text, kReplace);
        }
        EXPECT_EQ(rec.hasError("Warning", kReadOnly), c.warned);
    }
}

TEST_F(CSaveCheckFileDlgTest, ChooserAnswersInPlaceOfTheModalDialog) {
    // The first answer is refused as read-only, so doModal() asks the chooser again and takes the
    // second, completed to fresh.sol.
    std::deque<std::optional<std::string>> answers{at("data/soils/shipped.sol"), at("data/soils/fresh")};
    // The chooser is static and so serves every dialog of the class. It refers to the local
    // answers, which is why the previous one is put back at the end.
    const auto previous = CSaveCheckFileDlg::setChooser([&](const CSaveCheckFileDlg&) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    });
    dlg.setRequiredFolder(soils());
    EXPECT_EQ(dlg.doModal(), QDialog::Accepted);
    EXPECT_EQ(dlg.getPathName(), at("data/soils/fresh.sol"));
    EXPECT_TRUE(rec.hasError("Warning", kReadOnly));

    // The first name lies outside the required folder and is refused; nullopt then acts as
    // cancelling. The empty queue afterwards proves that both answers were asked for.
    answers = {at("data/slopes/x.sol"), std::nullopt};
    CSaveCheckFileDlg other(false, "sol", "", kFilter);
    other.setRequiredFolder(soils());
    EXPECT_EQ(other.doModal(), QDialog::Rejected);
    EXPECT_TRUE(answers.empty());
    CSaveCheckFileDlg::setChooser(previous);
}

TEST_F(CSaveCheckFileDlgTest, DialogClosesOnlyForAnAcceptedName) {
    dlg.setRequiredFolder(soils());
    dlg.show();
    dlg.selectFile(QString::fromStdString(at("data/soils/shipped.sol")));
    // A refused name leaves accept() without effect, so the dialog is still visible and can take
    // another name.
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(rec.hasError("Warning", kReadOnly));

    dlg.selectFile(QString::fromStdString(at("data/soils/brand-new.sol")));
    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.getPathName(), at("data/soils/brand-new.sol"));
}

// The editors' Save As offers the current name: its folder's long names and dates are
// shown whole, as in the other file dialogs.
TEST(CSaveCheckFileDlgColumns, TheDetailColumnsAreWholeWithTheCurrentNameOffered) {
    // This test does not use the fixture, so it must make sure the application exists before it
    // creates a widget.
    desktop_testing::ensureApplication();
    TempDir dir;
    for (const char* name : {"alfalfa-hay-grazing.rot", "continuous-corn-irrigated.rot", "corn-silage-wheat-shred.rot",
                             "shortgrass-range-grazing.rot"})
        writeText(dir / name, std::string(700, 'x'));
    CSaveCheckFileDlg save(false, "rot", (dir / "continuous-corn-irrigated.rot").string(),
                           "TROV Rotations (*.rot)|*.rot|All Files (*.*)|*.*||");
    save.show();
    qt_testing::expectDetailColumnsWhole(save, 4);
}

}  // namespace
