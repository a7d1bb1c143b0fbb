// The channel editor on the first channel of a copy of the sample watershed:
// Save stores everything or, with a refused width, nothing; the scratch
// profile's entry keeps the channel's profile; soil choices and units.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/Units.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/map/editors/CChanEditor.h"
#include "desktop/map/editors/ChannelEdit.h"
#include "desktop/map/editors/ChannelSlopeCombo.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "platform/core/Format.h"
#include "engine/projects/watershed/WsChannel.h"

namespace {

using namespace watershed_window_testing;

// Each test opens the dialog on the first channel, works its controls and compares the channel
// before and after. Choices gather in the dialog's edit() and reach the channel on accept(); a
// refused width or reject() leaves it alone. The view and channel pointers are borrowed from the
// window that SetUp opens, and the reporter is emptied there so that a test counts just its own
// messages.
class ChanEditorTest : public WatershedWindowTest {
protected:
    // A failed ASSERT here makes the test framework skip the test body, so the tests use view and
    // channel without checking them again.
    void SetUp() override {
        WatershedWindowTest::SetUp();
        view = open(withoutPivot());
        ASSERT_NE(view, nullptr);
        channel = view->getProject()->firstChannel();
        ASSERT_NE(channel, nullptr);
        reporter.clear();
    }

    // The dialog is shown without exec(), so the test keeps control and calls accept() or reject()
    // itself. Events are processed once to let the window settle before its controls are used.
    std::unique_ptr<CChanEditor> editor() {
        auto e = std::make_unique<CChanEditor>(*channel, true, view);
        e->show();
        QCoreApplication::processEvents();
        return e;
    }
    template <class W>
    static W* control(CChanEditor& e, int id) {
        // Gives null when no child has both that name and that type.
        return e.findChild<W*>(res::controlName(id));
    }
    // Chooses the entry of that relative name as a user would in the list.
    static void choose(CChanEditor& e, int comboId, const std::string& name) {
        auto* combo = control<CMultiSubCombo>(e, comboId);
        ASSERT_GE(combo->selectFile(name), 0) << name;
        // The row found must carry the name letter for letter, so a match in another letter case
        // fails here. The ASSERTs leave just this helper, and the test goes on.
        ASSERT_EQ(combo->entry(combo->currentIndex())->name, name);
        // The row was set from code, so the handler is called by hand; it carries the choice into
        // edit().
        if (comboId == CChanEditor::SlopeCombo)
            e.OnSlopeChosen();
        else
            e.OnSoilChosen();
    }
    std::string slopes() const { return gDirectories.getSlopesDir(); }

    CWaterView* view = nullptr;
    WsChannel* channel = nullptr;
};

// A valid soil and slope are already chosen when the width is refused, which shows that nothing is
// stored before the width has passed.
TEST_F(ChanEditorTest, RefusedWidthLeavesTheChannelAsItWas) {
    const std::string soilBefore = channel->soilName();
    const slope* profileBefore = channel->profile();
    const float lengthBefore = channel->length(), widthBefore = channel->width();
    auto e = editor();
    choose(*e, CChanEditor::SoilCombo, "old_quarry_clay_loam");
    choose(*e, CChanEditor::SlopeCombo, "convex");
    // The chosen shape is scaled to the channel's length and keeps its width.
    EXPECT_TRUE(e->edit().profileChosen());
    EXPECT_FLOAT_EQ(e->edit().profile()->getLength(), lengthBefore);
    EXPECT_FLOAT_EQ(e->edit().profile()->getWidth(), widthBefore);

    for (const char* width : {"0", "-3", "wide", ""}) {
        // Emptied in each round, so the count of one below is this width's own message.
        reporter.clear();
        control<QLineEdit>(*e, CChanEditor::WidthEdit)->setText(width);
        e->accept();
        // The dialog has to stay open after a refusal, and the next round goes on with the same
        // one.
        EXPECT_TRUE(e->isVisible()) << width;
        ASSERT_EQ(reporter.entries().size(), 1u) << width;
        EXPECT_EQ(reporter.entries()[0].caption, "Error");
        EXPECT_EQ(reporter.entries()[0].text, "Channel width is not valid.");
        EXPECT_EQ(channel->soilName(), soilBefore) << width;
        // Pointers are compared: the channel must hold the very same profile object, not an equal
        // copy.
        EXPECT_EQ(channel->profile(), profileBefore) << width;
        EXPECT_FLOAT_EQ(channel->width(), widthBefore) << width;
    }

    // A good width then stores all of it, the width entered in feet.
    control<QCheckBox>(*e, CChanEditor::EnglishUnitsBox)->click();
    // Typed after the units box was clicked, because switching units rewrites the width text. The
    // 12.5 ft are stored as about 3.81 m.
    control<QLineEdit>(*e, CChanEditor::WidthEdit)->setText("12.5");
    e->accept();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(channel->soilName(), "old_quarry_clay_loam.sol");
    EXPECT_EQ(channel->profileFileName(), channel_edit::kScratchProfile);
    EXPECT_FLOAT_EQ(channel->length(), lengthBefore);
    EXPECT_FLOAT_EQ(channel->width(), units::toMetres(12.5f));
    EXPECT_EQ(channel->definitionName(), "ERODED");  // "Channel Type" untouched
}

// The entry ATHENA is stored as ATHENA.SOL, with the extension in capitals too, whereas
// old_quarry_clay_loam in the test above is stored with a small .sol.
TEST_F(ChanEditorTest, ASoilListedInAnotherLetterCaseIsStoredByItsOwnName) {
    auto e = editor();
    choose(*e, CChanEditor::SoilCombo, "ATHENA");
    e->accept();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(channel->soilName(), "ATHENA.SOL");
}

TEST_F(ChanEditorTest, CurrentClickToChangeKeepsTheProfile) {
    // The scratch files hold some other shape; the entry must not read them.
    fs::copy_file(slopes() + "/concave.slp", channelProfilePath(kChannelReadProfile), fs::copy_options::overwrite_existing);
    fs::copy_file(slopes() + "/five_segments.slp", channelProfilePath(kChannelChosenProfile),
                  fs::copy_options::overwrite_existing);
    const slope* profileBefore = channel->profile();
    // The count is kept besides the pointer, since a profile overwritten in place would still have
    // the same address.
    const int pointsBefore = profileBefore->getPointCount();
    auto e = editor();
    // Also after another shape was chosen: the entry goes back to the channel's own.
    choose(*e, CChanEditor::SlopeCombo, "convex");
    EXPECT_TRUE(e->edit().profileChosen());
    choose(*e, CChanEditor::SlopeCombo, "temporary");
    EXPECT_FALSE(e->edit().profileChosen());
    // With no shape chosen, edit() hands out the channel's own profile again, so Save has nothing
    // to replace.
    EXPECT_EQ(e->edit().profile(), profileBefore);
    e->accept();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(channel->profile(), profileBefore);
    EXPECT_EQ(channel->profile()->getPointCount(), pointsBefore);
    EXPECT_TRUE(reporter.empty());
}

TEST_F(ChanEditorTest, ChannelOnTheScratchProfileOpensOnCurrentEntry) {
    fs::copy_file(slopes() + "/convex.slp", channelProfilePath(kChannelChosenProfile),
                  fs::copy_options::overwrite_existing);
    // The scratch file has to be in place before this call, which loads the channel's profile
    // under the scratch name.
    ASSERT_TRUE(channel->loadProfile(channel_edit::kScratchProfile, channel->length()));
    // A scratch file an older version left in the slopes folder is no second entry.
    fs::copy_file(slopes() + "/concave.slp", slopes() + "/temporary.slp");
    auto e = editor();
    auto* list = control<ChannelSlopeCombo>(*e, CChanEditor::SlopeCombo);
    EXPECT_EQ(list->entry(list->currentIndex())->name, "temporary");
    EXPECT_TRUE(list->isCurrentProfileRow(list->currentIndex()));
    int entries = 0;
    // All rows are counted, so the temporary.slp now lying in the slopes folder would show up as a
    // second current entry.
    for (int row = 0; row < list->count(); ++row) entries += list->isCurrentProfileRow(row) ? 1 : 0;
    EXPECT_EQ(entries, 1);
    desktop_testing::grabToDir(*e, "channel-editor-current");
}

// The box changes what is shown, not what is stored: a length of 10 m would read 32.8 ft while the
// channel keeps 10.
TEST_F(ChanEditorTest, UnitsChangeTheTextsOnly) {
    const float length = channel->length(), width = channel->width();
    auto e = editor();
    auto* lengthText = control<QLabel>(*e, CChanEditor::LengthText);
    EXPECT_EQ(lengthText->text().toStdString(), trov::strprintf("Channel Length (m): %.1f", double(length)));
    EXPECT_EQ(e->chart()->xLabel(), "Distance (m)");
    control<QCheckBox>(*e, CChanEditor::EnglishUnitsBox)->click();
    EXPECT_FALSE(e->isMetric());
    EXPECT_EQ(lengthText->text().toStdString(),
              trov::strprintf("Channel Length (ft): %.1f", double(units::toFeet(length))));
    EXPECT_EQ(control<QLabel>(*e, CChanEditor::WidthLabel)->text(), "Channel Width (ft):");
    EXPECT_EQ(control<QLineEdit>(*e, CChanEditor::WidthEdit)->text().toStdString(),
              trov::strprintf("%.1f", double(units::toFeet(width))));
    EXPECT_EQ(e->chart()->xLabel(), "Distance (ft)");
    EXPECT_EQ(e->chart()->yLabel(), "Elevation (ft)");
    // The curve has a fixed number of positions, whatever the unit or the profile's own point
    // count.
    EXPECT_EQ(e->chart()->pointCount(1), channel_edit::kChartPositions);
    e->resize(e->minimumSizeHint());
    desktop_testing::grabToDir(*e, "channel-editor-feet-smallest");
    // Checked before and after reject(), so neither the switch to feet nor closing the dialog may
    // write the converted number back.
    EXPECT_FLOAT_EQ(channel->width(), width);
    e->reject();
    EXPECT_FLOAT_EQ(channel->width(), width);
    EXPECT_FLOAT_EQ(channel->length(), length);
}

// The list shows long names while the channel stores a short key: "Grassed waterway" is saved as
// GRASSWW.
TEST_F(ChanEditorTest, ChannelTypeChoiceStoresItsKeyAndManagementOnSave) {
    auto e = editor();
    auto* types = control<QComboBox>(*e, CChanEditor::TypeCombo);
    EXPECT_EQ(types->currentText(), "Naturally eroded channel, critical flow outlet");
    types->setCurrentIndex(types->findText("Grassed waterway"));
    // Called by hand because the index was set from code; the definition and the management name
    // are read after it.
    e->OnTypeChosen();
    EXPECT_EQ(e->edit().definition(), "Grassed waterway");
    const std::string management = e->edit().managementName();
    EXPECT_EQ(control<QLabel>(*e, CChanEditor::ManagementText)->text().toStdString(), management);
    desktop_testing::grabToDir(*e, "channel-editor");
    e->accept();
    EXPECT_EQ(channel->definitionName(), "GRASSWW");
    ASSERT_TRUE(channel->definitionText());
    // The stored text is a path, so just its last part is compared with the name the dialog
    // showed.
    EXPECT_EQ(pathBaseName(*channel->definitionText()), management);
}

TEST_F(ChanEditorTest, RecordEditorChoiceIsTakenOnlyWhenAnsweredYes) {
    std::vector<std::string> opened;
    // The hook is static and serves all channel editors. It captures locals of this test by
    // reference, so it has to be reset before they go out of scope.
    CChanEditor::setRecordEditor([&](const std::string& name, const std::vector<std::string>& names, bool,
                                     QWidget*) -> std::optional<std::string> {
        opened.push_back(name);
        EXPECT_EQ(names, channel_edit::channelTypeNames());
        return std::string("Grassed waterway");
    });
    auto e = editor();
    auto* button = control<QPushButton>(*e, CChanEditor::TypeEditButton);
    ASSERT_TRUE(button->isEnabled());
    const std::string shown = "Naturally eroded channel, critical flow outlet";
    // The first answer is no: the hook still returns "Grassed waterway", but the definition stays
    // as shown.
    reporter.answerYesNo(false);
    button->click();
    EXPECT_EQ(e->edit().definition(), shown);
    reporter.answerYesNo(true);
    button->click();
    EXPECT_EQ(e->edit().definition(), "Grassed waterway");
    EXPECT_EQ(control<QComboBox>(*e, CChanEditor::TypeCombo)->currentText(), "Grassed waterway");
    ASSERT_EQ(reporter.entries().size(), 2u);
    EXPECT_EQ(reporter.entries()[1].caption, "Grassed waterway");
    EXPECT_EQ(reporter.entries()[1].text, "Use selected channel parameters for this channel?");
    // The same record again asks nothing.
    button->click();
    // The hook returns the record already in use, so there is no question and the count stays at
    // two, although the editor was opened a third time.
    EXPECT_EQ(reporter.entries().size(), 2u);
    // The third name shows that the record accepted with yes is the one the next click opens.
    EXPECT_EQ(opened, (std::vector<std::string>{shown, shown, "Grassed waterway"}));
    CChanEditor::setRecordEditor({});
    // Cancel leaves the definition key as it was.
    e->reject();
    // The definition taken with yes lived in the dialog alone, so the channel still has its old
    // key.
    EXPECT_EQ(channel->definitionName(), "ERODED");
}

TEST_F(ChanEditorTest, ManagementButtonOpensTheRecordsRotation) {
    int opened = 0;
    CChanEditor::setRotationEditor([&](rotation&, bool metric, QWidget*) {
        ++opened;
        EXPECT_TRUE(metric);
    });
    auto e = editor();
    // The file must exist for the first click to reach the rotation editor; a missing one leads to
    // the file question tested further down.
    ASSERT_TRUE(fileExists(e->edit().managementPath())) << e->edit().managementPath();
    control<QPushButton>(*e, CChanEditor::ManagementEditButton)->click();
    EXPECT_EQ(opened, 1);
    // A missing management asks for a replacement; none chosen opens nothing.
    e->edit().setManagementPath(gDirectories.getManagementsDir() + "/gone.rot");
    // An empty answer stands for a cancelled file choice, so the count of opened editors stays at
    // one.
    reporter.answerFile(std::nullopt);
    control<QPushButton>(*e, CChanEditor::ManagementEditButton)->click();
    EXPECT_EQ(opened, 1);
    // Reset because the static hook holds a reference to the local counter.
    CChanEditor::setRotationEditor({});
}

}  // namespace
