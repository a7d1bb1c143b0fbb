/*
 * Exercises the editing of a profile's soil and management sections on two levels. The rule tests
 * call the break, length, menu and clipboard functions directly on small lists. The window tests
 * open a sample project in a painted view, move the pointer, click, or send menu choices and
 * commands, and then read the project back. Pointer positions come from the regions of the last
 * painting, so a view must be repainted after a change before the next position is taken.
 * Questions, messages and file choices are answered through the scripted reporter, and dialogs by
 * the ModalDriver.
 */
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/profile/ProfileEdit.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "engine/projects/hillslope/Project.h"
#include "tests/desktop/hillslope/ProfileEditTestSupport.h"
#include "tests/desktop/hillslope/ResultGridTestSupport.h"

namespace {

using namespace profile_edit_testing;
using hillslope_tables::SegmentKind;
using qt_testing::ModalDriver;

// The sections share one name and file because the rules under test look at their lengths. The
// list owns them through unique_ptr.
BreakList sectionsOf(std::initializer_list<float> lengths) {
    BreakList list;
    for (float l : lengths) list.push_back(std::make_unique<ProfileBreak>("s", l, "s.sol"));
    return list;
}

TEST(ProfileEditRules, ABreakMovesOnlyStrictlyInsideItsRangeAndKeepsTheTotal) {
    struct Case {
        float distance;
        bool moved;
        std::vector<float> after;
    };
    // Break 0 of 30/50/40 may move between 0 and 80.
    for (const Case& c : {Case{0.0f, false, {30, 50, 40}}, Case{80.0f, false, {30, 50, 40}},
                          Case{0.5f, true, {0.5f, 79.5f, 40}}, Case{79.0f, true, {79, 1, 40}},
                          Case{45.0f, true, {45, 35, 40}}}) {
        // A new list for each case, since a break that moves changes the lengths in place.
        BreakList list = sectionsOf({30, 50, 40});
        EXPECT_EQ(profile_edit::dropBreak(list, 0, c.distance, 0, 80), c.moved) << c.distance;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(list[i]->length(), c.after[i]) << c.distance;
    }
}

TEST(ProfileEditRules, TheLongestSectionLengthLeavesItsNeighbourAMetre) {
    const BreakList three = sectionsOf({30, 50, 40});
    // The first section can grow into the second: 30 + 50 - 1 = 79.
    EXPECT_FLOAT_EQ(profile_edit::largestSectionLength(three, 0, 120), 79);
    // The last section has none after it and borrows from the one before: 50 + 40 - 1 = 89.
    EXPECT_FLOAT_EQ(profile_edit::largestSectionLength(three, 2, 120), 89);
    // A sole section has no neighbour to spare a metre for and may take the whole 120.
    EXPECT_FLOAT_EQ(profile_edit::largestSectionLength(sectionsOf({120}), 0, 120), 120);
}

TEST(ProfileEditRules, ContextMenuGraysByWhatIsHoveredOrElseSelected) {
    using profile_edit::grayedMenuItems;
    using namespace profile_edit;
    // The item under the pointer decides; selected is used when nothing is hovered. The counts
    // matter because a sole section can be neither cut, deleted nor resized, and clip because
    // Paste needs a section of the same kind.
    struct Case {
        ProfileItem hovered;
        int soils, managements;
        std::optional<SegmentKind> clip;
        std::vector<int> grayed;
        ProfileItem selected = ProfileItem::None;
    };
    const std::vector<int> all{ViewEditItem, CopyItem, CutItem, DeleteItem, ImportItem, PasteItem, ChangeLengthItem,
                               InsertBreakItem};
    for (const Case& c : {
             Case{ProfileItem::Climate, 2, 2, SegmentKind::Soil, {CopyItem, CutItem, DeleteItem, PasteItem, ChangeLengthItem}},
             Case{ProfileItem::Slope, 2, 2, {}, {CopyItem, CutItem, DeleteItem, PasteItem}},
             Case{ProfileItem::Soil, 1, 2, SegmentKind::Soil, {CutItem, DeleteItem, ChangeLengthItem}},
             Case{ProfileItem::Soil, 3, 1, SegmentKind::Management, {PasteItem}},
             Case{ProfileItem::Management, 1, 2, SegmentKind::Management, {}},
             Case{ProfileItem::Management, 3, 1, {}, {CutItem, DeleteItem, PasteItem, ChangeLengthItem}},
             // On nothing: nothing to act on, unless a click selected an item.
             Case{ProfileItem::None, 2, 2, SegmentKind::Soil, all},
             Case{ProfileItem::None, 2, 2, SegmentKind::Soil, {ChangeLengthItem, InsertBreakItem}, ProfileItem::Soil},
             Case{ProfileItem::None, 2, 2, {}, {CopyItem, CutItem, DeleteItem, PasteItem, ChangeLengthItem,
                                                InsertBreakItem}, ProfileItem::Slope},
         }) {
        // Each menu item is compared, so a case fails as much for an item wrongly left enabled as
        // for one wrongly grayed.
        const auto grayed = grayedMenuItems(c.hovered, c.soils, c.managements, c.clip, c.selected);
        for (int i = 0; i < MenuItemCount; ++i) {
            const bool expected = std::find(c.grayed.begin(), c.grayed.end(), i) != c.grayed.end();
            EXPECT_EQ(grayed[static_cast<std::size_t>(i)], expected) << static_cast<int>(c.hovered) << " item " << i;
        }
    }
}

TEST(ProfileEditRules, PasteTakesTheCutSectionOnceThenItsCopy) {
    SectionClipboard clipboard;
    clipboard.putCopy(SegmentKind::Management, "a.rot");
    // The cut replaces the management copied just before: the clipboard holds one thing at a time.
    clipboard.putCut(SegmentKind::Soil, std::make_unique<ProfileBreak>("cut", 10, "cut.sol"));
    EXPECT_TRUE(clipboard.holdsCut());
    // The first take hands out the cut section itself and ends the cut. Later takes still give the
    // file and kind, so one cut can be pasted more than once.
    EXPECT_EQ(clipboard.take()->file, "cut.sol");
    EXPECT_FALSE(clipboard.holdsCut());
    const auto again = clipboard.take();
    EXPECT_EQ(again->file, "cut.sol");
    EXPECT_EQ(again->kind, SegmentKind::Soil);
}

// ---- the window ----

class ProfileEditingTest : public ProfileEditTest {};

TEST_F(ProfileEditingTest, DraggingASoilBreakMovesItAndRefusesTheEndsOfItsRange) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    project* p = view->getProject();
    // Hovering the handle fills soilBreak. The lambda returns it by value, so the checks below
    // read a copy that later moves cannot change.
    const ProfileBreakHandle handle = [&] {
        moveTo(view, onHandle(view, true, 0));
        return view->profileResult().soilBreak;
    }();
    ASSERT_TRUE(view->editState().soilBreakHovered);
    EXPECT_EQ(handle.breakIndex, 0);
    EXPECT_FLOAT_EQ(handle.minimum, 0);
    EXPECT_FLOAT_EQ(handle.maximum, 80);

    // One whole drag: hover the handle so that the view knows the break, press, move to column x
    // at the same height, release. The repaint at the end brings the regions in line with the new
    // lengths, which the next call's onHandle depends on.
    const auto drag = [&](int x) {
        const QPoint from = onHandle(view, true, 0);
        moveTo(view, from);
        mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        const QPoint to(x, from.y());
        moveTo(view, to);
        if (x == view->profileResult().topX + 1) look(view, "profile-drag");
        mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton);
        view->repaint();
    };
    const int top = view->profileResult().topX;
    // The column topX is distance 0, the lower end of the range, so the drop is refused with a
    // message and the project stays unmodified.
    drag(top);
    EXPECT_TRUE(reporter.hasError("Error", "This position is invalid to insert break line."));
    EXPECT_EQ(lengths(p->soilBreaks()), (std::vector<float>{30, 50, 40}));
    EXPECT_FALSE(view->isViewModified());

    drag(pixelOf(view, 60));
    // The expected length is read back from the pixel, because 60 m need not fall on a whole
    // pixel. The drag leaves the slope's length alone, so the mapping is still the one used for
    // the drop.
    const float at = view->profileResult().distanceAt(pixelOf(view, 60));
    EXPECT_NEAR(p->soilBreaks()[0]->length(), at, 1e-3);
    // The second soil gets what the first leaves of their 30 + 50 = 80 m.
    EXPECT_NEAR(p->soilBreaks()[1]->length(), 80 - at, 1e-3);
    EXPECT_TRUE(view->isViewModified());
    EXPECT_TRUE(view->GetDocument()->isModified());
    EXPECT_TRUE(view->inputsChanged());

    // One pixel inside the range is taken; the total stays.
    reporter.clear();
    drag(top + 1);
    EXPECT_TRUE(reporter.errors().empty());
    const float first = view->profileResult().distanceAt(top + 1);
    EXPECT_NEAR(p->soilBreaks()[0]->length(), first, 1e-3);
    EXPECT_FLOAT_EQ(p->soilBreaks()[2]->length(), 40);
    EXPECT_NEAR(total(p->soilBreaks()), 120, 1e-3);

    // What was dragged is what is written.
    view->OnFileSave();
    // A second project read from the file, so the comparison does not rest on the view's own copy.
    // The tolerance is wider to allow for rounding in the written text.
    const project back(p->filePath());
    EXPECT_NEAR(back.soilBreaks()[0]->length(), first, 1e-2);
    EXPECT_NEAR(back.soilBreaks()[1]->length(), 80 - first, 1e-2);
    EXPECT_FALSE(view->GetDocument()->isModified());
}

TEST_F(ProfileEditingTest, ContextMenuOfASoleSoilGraysItsCutDeleteAndLength) {
    CHollinView* view = openPainted("default.prj");
    ASSERT_TRUE(view);
    ASSERT_EQ(view->getProject()->soilSectionCount(), 1);
    std::vector<bool> enabled;
    // Returning nullptr closes the menu without a choice, so the project is only looked at.
    contextMenu(view, inBand(view, true, 0), [&](QMenu& menu) -> QAction* {
        // A picture of the menu is saved when this environment variable names a folder; without it
        // the test does the same checks.
        if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) menu.grab().save(QString(dir) + "/profile-menu.png");
        for (QAction* a : menu.actions()) enabled.push_back(a->isEnabled());
        return nullptr;
    });
    ASSERT_EQ(enabled.size(), 10u);
    // View/Edit, -, Copy, Cut, Delete, Import, Paste, -, Change Length, Insert Break
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, false, false, true, false, true, false, true}));
}

// The commands act on what is under the pointer or selected: on nothing they are all grayed.
TEST_F(ProfileEditingTest, ContextMenuOnNothingOffersNothing) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    view->onCommand(cmd::EditCopy);  // nothing marked: nothing copied
    EXPECT_FALSE(SectionClipboard::instance().peek());
    std::vector<QString> enabled;
    // The point (2, 2) lies in the corner of the view, off the picture's bands.
    contextMenu(view, {2, 2}, [&](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            if (!a->isSeparator() && a->isEnabled()) enabled.push_back(a->text());
        return nullptr;
    });
    EXPECT_EQ(view->editState().hovered, ProfileItem::None);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(enabled.empty()) << enabled.front().toStdString();

    // A selected soil keeps what acts on the selection.
    click(view, inBand(view, true, 1));
    enabled.clear();
    contextMenu(view, {2, 2}, [&](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            if (!a->isSeparator() && a->isEnabled()) enabled.push_back(a->text());
        return nullptr;
    });
    // Cut and Delete are offered because two other soils would remain. Insert Break and Change
    // Length are missing, as a selection alone does not enable them.
    EXPECT_EQ(enabled, (std::vector<QString>{"View/Edit", "Copy", "Cut", "&Delete", "Import"}));
}

// The label over the picture goes with the hover: onto a control of the form
// (no Leave reaches the view then), under a context menu, behind an editor.
TEST_F(ProfileEditingTest, TheHoverLabelDoesNotOutstayThePointer) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    // The picture before any hover, against which the label's area is compared later.
    const QImage clean = view->grab().toImage();
    const QPoint band = inBand(view, true, 1);
    moveTo(view, band);
    ASSERT_TRUE(view->profileResult().hover.isShown());
    const QRect label = view->profileResult().hover.rect();
    view->repaint();
    // Proves that the label really was drawn; without this the comparison after the hover ends
    // could pass for a label that never showed.
    ASSERT_NE(view->grab().toImage().copy(label), clean.copy(label));
    auto* run = control<QPushButton>(view, CHollinView::RunButton);
    // Sent to the button by hand: the view gets no event of its own here, yet has to drop its
    // hover.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(run->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(run, &enter);
    EXPECT_FALSE(view->profileResult().hover.isShown());
    EXPECT_EQ(view->editState().hovered, ProfileItem::None);
    view->repaint();
    EXPECT_EQ(view->grab().toImage().copy(label), clean.copy(label));

    moveTo(view, band);
    ASSERT_TRUE(view->profileResult().hover.isShown());
    // Starts as true so that the check below fails if the menu callback never runs.
    // shownBehindEditor does the same for the dialog.
    bool shownUnderMenu = true;
    contextMenu(view, band, [&](QMenu&) -> QAction* {
        shownUnderMenu = view->profileResult().hover.isShown();
        return nullptr;
    });
    EXPECT_FALSE(shownUnderMenu);

    // Slope Details from a double-click: the label gone, and the slope no longer selected.
    const QPolygon& surface = view->profileResult().slopeRegion;
    const auto onSlope = profile_testing::inside(surface, surface.boundingRect().center().x());
    ASSERT_TRUE(onSlope);
    click(view, *onSlope);
    ASSERT_TRUE(view->editState().slopeSelected);
    // The click alone is not relied on for the label: the pointer is moved over the slope again to
    // bring it up before the double-click.
    moveTo(view, *onSlope);
    ASSERT_TRUE(view->profileResult().hover.isShown());
    ModalDriver driver;
    bool shownBehindEditor = true;
    driver.then([&](QWidget* w) {
        EXPECT_TRUE(qobject_cast<CSpetdlg1*>(w));
        shownBehindEditor = view->profileResult().hover.isShown();
        // Closes the modal editor, without which the double-click's event would not return.
        ModalDriver::reject(w);
    });
    mouse(view, QEvent::MouseButtonDblClick, *onSlope, Qt::LeftButton);
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_FALSE(shownBehindEditor);
    EXPECT_FALSE(view->editState().slopeSelected);
}

TEST_F(ProfileEditingTest, DeleteAsksAndTheLastSectionOfAKindStays) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    project* p = view->getProject();
    // The Delete key acts on the section under the pointer, so the hover has to be set before the
    // key is sent.
    moveTo(view, inBand(view, true, 1));
    reporter.answerYesNo(false);
    qt_testing::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(p->soilSectionCount(), 3);
    EXPECT_FALSE(view->isViewModified());

    reporter.answerYesNo(true);
    contextMenu(view, inBand(view, true, 1), [](QMenu& m) { return action(m, "&Delete"); });
    ASSERT_EQ(p->soilSectionCount(), 2);
    // The deleted soil's 50 m go to the one before it, 30 + 50 = 80, and the total stays 120.
    EXPECT_EQ(lengths(p->soilBreaks()), (std::vector<float>{80, 40}));
    EXPECT_TRUE(view->isViewModified());

    // Managements: delete one of two, then the last is refused.
    reporter.answerYesNo(true);
    moveTo(view, inBand(view, false, 0));
    view->onCommand(cmd::DeleteSection);
    view->repaint();
    ASSERT_EQ(p->managementSectionCount(), 1);
    // The first management has none before it, so its 70 m go to the one after: 50 + 70 = 120.
    EXPECT_FLOAT_EQ(p->managementBreaks()[0]->length(), 120);
    moveTo(view, inBand(view, false, 0));
    // The command is sent past the menu, which would have grayed it, so the view itself has to
    // refuse.
    view->onCommand(cmd::DeleteSection);
    EXPECT_TRUE(reporter.hasError("Warning", "Only one management section,can't be deleted!"));
    EXPECT_EQ(p->managementSectionCount(), 1);
}

TEST_F(ProfileEditingTest, CutAndPasteMoveASoilAndNoOtherKind) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    project* p = view->getProject();
    // Copied as a string, because the section it comes from leaves the list with the cut.
    const std::string quarry = p->soilBreaks()[2]->file();

    // No to the question leaves the clipboard empty.
    moveTo(view, inBand(view, true, 2));
    reporter.answerYesNo(false);
    view->onCommand(cmd::EditCut);
    EXPECT_FALSE(SectionClipboard::instance().peek());
    EXPECT_EQ(p->soilSectionCount(), 3);

    reporter.answerYesNo(true);
    contextMenu(view, inBand(view, true, 2), [](QMenu& m) { return action(m, "Cut"); });
    ASSERT_EQ(p->soilSectionCount(), 2);
    ASSERT_TRUE(SectionClipboard::instance().holdsCut());

    // A soil is not pasted on a management band.
    std::vector<bool> pasteEnabled;
    contextMenu(view, inBand(view, false, 0), [&](QMenu& m) {
        // The state is recorded while the menu is open, and the nullptr that follows leaves it
        // without a choice.
        pasteEnabled.push_back(action(m, "Paste")->isEnabled());
        return nullptr;
    });
    EXPECT_EQ(pasteEnabled, std::vector<bool>{false});
    moveTo(view, inBand(view, false, 0));
    // The same paste as a command, which does not pass through the menu's graying. No management
    // may end up with a soil file.
    view->onCommand(cmd::EditPaste);
    EXPECT_EQ(p->managementBreaks()[0]->file().find(".sol"), std::string::npos);

    // On a soil band the paste goes through: the first soil now has the file and name of the one
    // cut, and the cut is used up.
    contextMenu(view, inBand(view, true, 0), [](QMenu& m) { return action(m, "Paste"); });
    EXPECT_EQ(p->soilBreaks()[0]->file(), quarry);
    EXPECT_EQ(p->soilBreaks()[0]->name(), "old_quarry_clay_loam");
    EXPECT_FALSE(SectionClipboard::instance().holdsCut());
    EXPECT_TRUE(reporter.errors().empty());
}

TEST_F(ProfileEditingTest, InsertBreakSplitsUnderTheMouseUntilTenElements) {
    // Two soils of 12 and 108 m on a slope of 120 m, so that the long one has room for the splits
    // that follow.
    write("ten-soils", "concave.slp", 120, {{"harrowfield_silt_loam.sol", 12}, {"fenwick_loam_over_till.sol", 108}},
          {{"wheat-fallow-residue.rot", 120}});
    CHollinView* view = openPainted("ten-soils.prj");
    ASSERT_TRUE(view);
    project* p = view->getProject();
    // Eight splits of the last band take the list from two soils to ten; n is the count before
    // each split.
    for (int n = 2; n < 10; ++n) {
        contextMenu(view, inBand(view, true, p->soilBreaks().size() - 1),
                    [](QMenu& m) { return action(m, "Insert Break"); });
        ASSERT_EQ(p->soilSectionCount(), n + 1);
    }
    EXPECT_NEAR(total(p->soilBreaks()), 120, 1e-3);
    EXPECT_TRUE(reporter.errors().empty());
    moveTo(view, inBand(view, true, 9));
    // The eleventh soil is refused with a message and the list keeps its ten.
    view->onCommand(cmd::InsertBreak);
    EXPECT_TRUE(reporter.hasError("Too many breaks", "Only 10 unique management and soil combinations are allowed"));
    EXPECT_EQ(p->soilSectionCount(), 10);

    reporter.answerYesNo(true);
    // With nine soils left there is room again: the limit is on the present count, not on how many
    // breaks were ever inserted.
    view->onCommand(cmd::DeleteSection);
    view->repaint();
    moveTo(view, inBand(view, true, 0));
    view->onCommand(cmd::InsertBreak);
    EXPECT_EQ(p->soilSectionCount(), 10);
}

TEST_F(ProfileEditingTest, ChangeLengthKeepsTheTotalAndScalesTheSlope) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    project* p = view->getProject();
    // OnMetric toggles the units, so it is called only when the view is metric. The lengths typed
    // below are then taken as feet.
    if (view->isMetric()) view->OnMetric();
    ModalDriver driver;
    // Builds a handler that types the text and accepts the dialog. The pointer is captured by
    // value, which is sound because the string literals outlive the test.
    const auto enter = [](const char* text) {
        return [text](QWidget* w) {
            auto* dialog = qobject_cast<CSectLenDlg*>(w);
            ASSERT_TRUE(dialog);
            dialog->lengthEdit()->setText(QString::fromLatin1(text));
            dialog->accept();
        };
    };
    driver.then(enter("98.425"));  // 30 m in feet
    contextMenu(view, inBand(view, false, 0), [](QMenu& m) { return action(m, "Change Length"); });
    EXPECT_NEAR(p->managementBreaks()[0]->length(), 30, 1e-2);
    // The neighbour takes up the rest of the slope: 120 - 30 = 90 m.
    EXPECT_NEAR(p->managementBreaks()[1]->length(), 90, 1e-2);

    // 787.4 ft times 0.3048 is 240 m, twice the slope's 120, so the sections double with it and
    // the management set to 30 m above becomes 60.
    driver.then(enter("787.4"));  // 240 m
    const QPolygon& surface = view->profileResult().slopeRegion;
    const auto onSlope = profile_testing::inside(surface, surface.boundingRect().center().x());
    ASSERT_TRUE(onSlope);
    contextMenu(view, *onSlope, [](QMenu& m) { return action(m, "Change Length"); });
    EXPECT_EQ(view->editState().hovered, ProfileItem::Slope);
    EXPECT_NEAR(p->profile()->getLength(), 240, 0.1);
    EXPECT_NEAR(total(p->soilBreaks()), 240, 0.1);
    EXPECT_NEAR(p->managementBreaks()[0]->length(), 60, 0.1);
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST_F(ProfileEditingTest, ClicksSelectAndTheGridsChooseAFile) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    project* p = view->getProject();
    click(view, inBand(view, true, 1));
    EXPECT_TRUE(view->editState().soilSelected);
    EXPECT_EQ(view->editState().selectedIndex, 1);
    // Copy acts on the selection once the mouse has left the band.
    moveTo(view, {2, 2});
    view->onCommand(cmd::EditCopy);
    ASSERT_TRUE(SectionClipboard::instance().peek());
    EXPECT_EQ(SectionClipboard::instance().peek()->file, p->soilBreaks()[1]->file());

    reporter.answerFile("brackenmoor_sandy_loam.sol");
    // Row 3 of the grid is the soil at index 2, since the sections start at row 1.
    view->OnSoilGridClick(3, hillslope_tables::kFileChoiceColumn);
    EXPECT_EQ(p->soilBreaks()[2]->name(), "brackenmoor_sandy_loam");
    reporter.answerFile("missing.sol");
    // A file that cannot be loaded gives a message, and the first soil keeps the file it had.
    view->OnSoilGridClick(1, hillslope_tables::kFileChoiceColumn);
    EXPECT_TRUE(reporter.hasError("Error", "Could not load soil file"));
    EXPECT_EQ(p->soilBreaks()[0]->file().find("missing"), std::string::npos);
}

// A click of the mouse in a section grid's green cell chooses the file of that
// row's section, and the grid shows its name.
TEST_F(ProfileEditingTest, AClickInASectionGridsFileCellChoosesThatSectionsFile) {
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view);
    // The section grids show together with the input selections, and a cell must be visible to be
    // clicked.
    if (!view->inputSelectionsShown()) view->OnInputSelections();
    HillslopeSegmentGrid& soils = view->soilGrid();
    ASSERT_TRUE(soils.isVisible());
    const QModelIndex cell = soils.model()->index(2, hillslope_tables::kFileChoiceColumn);
    // Scrolled to first, so that the rectangle taken below lies within the viewport.
    soils.scrollTo(cell);
    reporter.answerFile("brackenmoor_sandy_loam.sol");
    const QPoint at = soils.visualRect(cell).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // As Qt reports a real click: the left button is held during the press and no longer at
        // the release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), QPointF(soils.viewport()->mapToGlobal(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        // Sent to the viewport, the child widget through which an item view receives its mouse
        // events.
        QApplication::sendEvent(soils.viewport(), &event);
    }
    // Grid row 2 is the soil at index 1. The project is checked first, then the grid's own text,
    // so neither may lag behind the other.
    EXPECT_EQ(view->getProject()->soilBreaks()[1]->name(), "brackenmoor_sandy_loam");
    EXPECT_EQ(result_grid_testing::cellText(soils, 2, hillslope_tables::kNameColumn), "brackenmoor_sandy_loam");
}

}  // namespace
