// The channel editor as the map opens it (a double click on a channel): what
// it saves marks the watershed changed, so closing the window asks, and a
// length the slope editor changed moves what hangs on the channel's tail,
// after the question whether the side hillslopes take that length.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <map>
#include <string>

#include "tests/desktop/watershed/WatershedEditTestSupport.h"
#include "desktop/common/CAskOptionDialog.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/map/editors/CChanEditor.h"
#include "desktop/map/editors/ChannelEdit.h"
#include "desktop/map/editors/ChannelSlopeCombo.h"
#include "engine/config/session/Directories.h"
#include "platform/qt/GridCtrl.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"

namespace {

using namespace watershed_edit_testing;

class ChanEditorOnTheMap : public WatershedEdit {
protected:
    template <class W>
    static W* control(QWidget* w, int id) {
        W* found = w->findChild<W*>(res::controlName(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    // Every file below the folder with its bytes.
    static std::map<std::string, std::string> filesBelow(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            if (e.is_regular_file())
                files[std::filesystem::relative(e.path(), folder).string()] = testing_support::readText(e.path().string());
        return files;
    }
};

// The profile the channel has and the one chosen and saved live in the program's
// scratch folder: the user's slopes folder is left as it was.
TEST_F(ChanEditorOnTheMap, OpeningAndEditingAChannelWritesNothingIntoTheSlopesFolder) {
    const std::string slopes = gDirectories.getSlopesDir();
    const auto before = filesBelow(slopes);
    ASSERT_FALSE(before.empty());
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    EXPECT_EQ(filesBelow(slopes), before) << "opening the watershed";
    WsChannel& c2 = *view->getProject()->findChannel("C2");
    const slope* own = c2.profile();
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* list = control<ChannelSlopeCombo>(w, CChanEditor::SlopeCombo);
            ASSERT_TRUE(list);
            EXPECT_TRUE(list->isCurrentProfileRow(list->currentIndex()));
            // Another slope, chosen with the arrow key, then Save.
            list->setFocus();
            qt_testing::keyClick(list, Qt::Key_Up);
            EXPECT_FALSE(list->isCurrentProfileRow(list->currentIndex()));
            control<QPushButton>(w, CChanEditor::SaveButton)->click();
        });
        doubleClick(kOnC2);
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_NE(c2.profile(), own);
    EXPECT_EQ(c2.profileFileName(), channel_edit::kScratchProfile);
    EXPECT_EQ(filesBelow(slopes), before) << "the editor's Save";
    // The editor opened again lists the saved profile as the channel's own.
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* list = control<ChannelSlopeCombo>(w, CChanEditor::SlopeCombo);
            ASSERT_TRUE(list);
            EXPECT_TRUE(list->isCurrentProfileRow(list->currentIndex()));
            qt_testing::ModalDriver::reject(w);
        });
        doubleClick(kOnC2);
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_EQ(filesBelow(slopes), before);
}

TEST_F(ChanEditorOnTheMap, EverySaveMarksTheWatershedChangedAndCancelDoesNot) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    WsChannel& c2 = *view->getProject()->findChannel("C2");
    docOf(view).setModifiedFlag(false);
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            ASSERT_TRUE(qobject_cast<CChanEditor*>(w));
            qt_testing::ModalDriver::reject(w);
        });
        doubleClick(kOnC2);
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_FALSE(docOf(view).isModified()) << "Cancel without an edit changes nothing";
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            ASSERT_TRUE(qobject_cast<CChanEditor*>(w));
            control<QLineEdit>(w, CChanEditor::WidthEdit)->setText("7");
            control<QPushButton>(w, CChanEditor::SaveButton)->click();
        });
        doubleClick(kOnC2);
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_FLOAT_EQ(c2.width(), 7);
    EXPECT_TRUE(docOf(view).isModified());
    EXPECT_TRUE(docOf(view).changedSinceRun());
    EXPECT_TRUE(closingAsks(view));
}

TEST_F(ChanEditorOnTheMap, ALengthFromTheSlopeEditorMovesWhatHangsOnTheTailAndSizesTheSides) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    ProjectNet& net = *view->getProject();
    WsChannel& c1 = *net.findChannel("C1");
    const float before = c1.length();
    gConfiguration->setOptionFlag(0, true);  // ask whether the side hillslopes take the length
    docOf(view).setModifiedFlag(false);
    int asked = 0;
    {
        qt_testing::ModalDriver driver;
        driver.then([](QWidget* w) {
            ASSERT_TRUE(qobject_cast<CChanEditor*>(w));
            // The slope editor comes up on the channel's own profile; its dialog is answered
            // once this handler has returned.
            QTimer::singleShot(0, w, [w] {
                control<QPushButton>(w, CChanEditor::SlopeEditButton)->click();
                control<QPushButton>(w, CChanEditor::SaveButton)->click();
            });
        });
        driver.then([](QWidget* w) {
            auto* slopes = qobject_cast<CSpetdlg1*>(w);
            ASSERT_TRUE(slopes);
            // The points' distances from the top: the last one 50 m further down.
            int last = 1;
            while (!slopes->grid()->getItemText(last + 1, 1).trimmed().isEmpty()) ++last;
            const float end = slopes->grid()->getItemText(last, 1).toFloat();
            slopes->grid()->item(last, 1)->setText(QString::number(static_cast<double>(end) + 50));
            control<QPushButton>(w, CSpetdlg1::SaveButton)->click();
        });
        driver.then([&asked](QWidget* w) {
            ASSERT_TRUE(qobject_cast<CAskOptionDialog*>(w));
            ++asked;
            qt_testing::ModalDriver::accept(w);
        });
        doubleClick(kOnC1);
        EXPECT_EQ(driver.handled(), 3);
        EXPECT_EQ(driver.unexpected(), 0);
    }
    EXPECT_EQ(asked, 1);
    const float after = c1.length();
    ASSERT_NEAR(after, before + 50, 0.5);
    // C1 runs up from (310, 400): its tail, C2's head, moved up by the 50 m.
    float x = 0, y = 0;
    net.findChannel("C2")->getHead(x, y);
    EXPECT_NEAR(y, 400 - after, 1) << "the upstream channel follows the tail";
    EXPECT_NEAR(net.findHillslope("H1")->base(), after, 1) << "the side hillslope takes the length";
    map->repaint();
    EXPECT_EQ(named(view, "C2")->getFirstDevicePoint(), named(view, "C1")->getSecondDevicePoint());
    EXPECT_TRUE(docOf(view).isModified());
    look(view, "chan-editor-longer-channel");
    EXPECT_TRUE(closingAsks(view));
}

}  // namespace
