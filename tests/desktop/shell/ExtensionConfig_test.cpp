/*
 * Checks how an extension's trovdesk.cfg is read and how the outcome is left behind as the marker
 * file loadconfig.txt. A test writes the cfg below a temporary directory, hands that directory to
 * readExtensionConfig and then looks for the marker. It is there after an acceptance and gone
 * after a refusal, a failed write or a missing cfg. A titled extension puts up a CExtDlg, so its
 * answer must be queued on the ModalDriver before the call, which returns after the window has
 * closed.
 */
#include "desktop/shell/ExtensionConfig.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "desktop/common/ResourceIds.h"
#include "desktop/shell/CExtDlg.h"
#include "desktop/shell/ShellFixture.h"
#include "platform/core/Reporter.h"
#include "support/SaveFault.h"

using namespace shell_fixture;
using res::controlName;
using qt_testing::ModalDriver;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

class ExtensionConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();
        saved = fs::current_path();
    }
    void TearDown() override { fs::current_path(saved); }
    void config(const std::string& text) { writeText(dir / "trovdesk" / "trovdesk.cfg", text); }
    bool marker() const { return fs::exists(dir / "loadconfig.txt"); }

    TempDir dir;
    ModalDriver modals;
    fs::path saved;
};

}  // namespace

TEST_F(ExtensionConfigTest, ReadsTheDescribingKeywordsLastOneWinning) {
    // Keywords come in mixed case with uneven blanks, and the second title replaces the first. In
    // info the backslash and the n stay two characters; descriptionText turns them into a line
    // break for display.
    config("# comment\n   Title   My Extension   \ninfo First\\nSecond\nIMAGE pic.bmp\ndoc  guide.pdf \n"
           "title Final Title\nadd database CropDef = x.db\nprofile = default.pro\n");
    const ExtensionDescription d = readExtensionDescription((dir / "trovdesk" / "trovdesk.cfg").string());
    EXPECT_TRUE(d.hasTitle);
    EXPECT_EQ(d.title, "Final Title");
    EXPECT_EQ(d.info, "First\\nSecond");
    EXPECT_EQ(d.image, "pic.bmp");
    EXPECT_EQ(d.doc, "guide.pdf");
    EXPECT_TRUE(d.hasAdd);
    EXPECT_FALSE(d.hasRem);
    EXPECT_EQ(CExtDlg::descriptionText(d.info), "First\nSecond");
}

TEST_F(ExtensionConfigTest, TheMarkerFollowsTheFileWithoutAWindowWhenThereIsNoTitle) {
    struct Case {
        const char* cfg;
        bool marker;
    };
    // Without a title the content decides: comments or a profile line leave a marker, an add or
    // rem line leaves none.
    const Case cases[] = {
        {"# only comments\n\n   # indented\n", true},
        {"profile = default.pro\n", true},
        {"add database CropDef = extra.db\n", false},
        {"rem ./data/x.db\n", false},
    };
    for (const Case& c : cases) {
        writeText(dir / "loadconfig.txt", "");  // an old marker always goes first
        config(c.cfg);
        EXPECT_EQ(readExtensionConfig(dir.str()), 0);
        EXPECT_EQ(marker(), c.marker) << c.cfg;
    }
    fs::remove(dir / "trovdesk" / "trovdesk.cfg");
    readExtensionConfig(dir.str());
    EXPECT_FALSE(marker());
    EXPECT_EQ(modals.unexpected(), 0);
    // The working directory is named, never made current.
    EXPECT_EQ(fs::current_path(), saved);
}

TEST_F(ExtensionConfigTest, ATitledExtensionIsAcceptedOrDeclinedInItsWindow) {
    config("Title   My Extension  \ninfo Line one\\nLine two\nimage trovdesk/pic.bmp\nadd database CropDef = extra.db\n");
    // Width and height differ, so a swapped size would show. The cfg names the picture relative to
    // the extension's directory, not to trovdesk.
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "trovdesk" / "pic.bmp").string()), "BMP"));
    QString caption, description;
    // Starts true, so the later check fails unless the handler ran and found the button disabled;
    // this cfg has no doc line.
    bool helpEnabled = true;
    QSize imageSize;
    modals.then([&](QWidget* w) {
        imageSize = qobject_cast<CExtDlg*>(w)->image().getSize();
        caption = w->windowTitle();
        description = w->findChild<QLabel*>(controlName(CExtDlg::DescriptionText))->text();
        helpEnabled = w->findChild<QPushButton*>(controlName(CExtDlg::HelpButton))->isEnabled();
        w->findChild<QPushButton*>("IDOK")->click();
    });
    readExtensionConfig(dir.str());
    EXPECT_EQ(caption, "My Extension");
    EXPECT_EQ(description, "Line one\nLine two");
    EXPECT_FALSE(helpEnabled);
    EXPECT_EQ(imageSize, QSize(4, 3));
    EXPECT_TRUE(marker());

    // The marker of the accepted run is still there, so its absence afterwards shows that
    // declining removes it.
    modals.then([](QWidget* w) { w->findChild<QPushButton*>(controlName(CExtDlg::NoButton))->click(); });
    readExtensionConfig(dir.str());
    EXPECT_FALSE(marker());
    EXPECT_EQ(modals.handled(), 2);
}

TEST_F(ExtensionConfigTest, AMarkerThatCannotBeWrittenIsReportedAndNoneIsLeft) {
    config("profile = default.pro\n");
    trov::RecordingReporter rec;
    {
        // The fault ends with the inner block. The call still returns 0: the failure reaches the
        // user through the reporter, not through the return value.
        const testing_support::ScopedSaveFault fault("rename", "loadconfig");
        EXPECT_EQ(readExtensionConfig(dir.str()), 0);
    }
    EXPECT_FALSE(marker());
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors().front().caption, "Could not accept the extension");
    EXPECT_NE(rec.errors().front().text.find((dir / "loadconfig.txt").string()), std::string::npos);
    EXPECT_EQ(modals.unexpected(), 0);
}
