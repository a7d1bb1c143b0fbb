// The mouse over the profile: hover texts, selection, dragging a break or the
// divider above the grids, the context menu and the keys.

#include "desktop/hillslope/editing/ProfileEditController.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/editing/SectionClipboard.h"
#include "desktop/hillslope/profile/ProfileEdit.h"
#include "desktop/hillslope/profile/ProfileHoverTexts.h"
#include "desktop/hillslope/profile/ProfileTools.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

using hillslope_tables::SegmentKind;

namespace {

// The climate picture's hit rectangle, in pixels; its left edge is the centre of the drawing
// frame, see hoverClimate.
constexpr int kClimateWidth = 35;
constexpr int kClimateHeight = 30;
constexpr int kClimateTop = 20;
constexpr int kDividerBand = 10;
// The grid area and the picture keep at least this many pixels when the divider moves.
constexpr int kLeastPanel = 50;
const Qt::CursorShape kItemCursor = Qt::PointingHandCursor;

}  // namespace

ProfileItem ProfileEditController::itemOf(SegmentKind kind) {
    return kind == SegmentKind::Soil ? ProfileItem::Soil : ProfileItem::Management;
}

ProfileEditController::ProfileEditController(ProfileEditWindow& window)
    : QObject(&window.formWidget()), window_(window) {}

void ProfileEditController::selectionInto(ProfileViewState& state) const {
    state.climateSelected = edit_.climateSelected;
    state.slopeSelected = edit_.slopeSelected;
    state.soilSelected = edit_.soilSelected;
    state.managementSelected = edit_.managementSelected;
    // The hatch marks the selected section.
    state.hoveredIndex = edit_.soilSelected || edit_.managementSelected ? edit_.selectedIndex : profile_.hoveredIndex;
}

// A break drag draws nothing until the first move clears firstDragMove, so a plain click on a
// handle shows no line. After that a 20 pixel line hangs down from the pointer. The divider's line
// spans the width less 10 pixels at each side and follows only the pointer's height.
void ProfileEditController::drawDrag(QPainter& painter, int width) const {
    painter.setPen(QPen(Qt::black, 2));
    if (edit_.dragging == ProfileDrag::Break && !edit_.firstDragMove)
        painter.drawLine(edit_.lastPoint, edit_.lastPoint + QPoint(0, 20));
    else if (edit_.dragging == ProfileDrag::Divider)
        painter.drawLine(10, edit_.lastPoint.y(), width - 10, edit_.lastPoint.y());
}

// The mouse handlers need both: a project to look sections up in and a first paint, since the hit
// regions are filled by the drawing.
bool ProfileEditController::ready() const { return window_.painted() && window_.formProject(); }

void ProfileEditController::setCursor(Qt::CursorShape shape) { window_.formWidget().setCursor(shape); }

void ProfileEditController::unsetCursor() { window_.formWidget().unsetCursor(); }

// ---- hover label ----

void ProfileEditController::hideHover() {
    // The label is part of the picture itself, so it has to be erased there and the widget
    // repainted. Without a label or a picture this does nothing, which lets callers use it freely.
    QImage* picture = window_.picture();
    if (!profile_.hover.isShown() || !picture) return;
    QPainter painter(picture);
    profile_.hover.eraseHoverText(painter);
    window_.formWidget().update();
}

void ProfileEditController::showHover(const QString& text, QPoint at) {
    QImage* picture = window_.picture();
    if (!picture) return;
    QPainter painter(picture);
    profile_.hover.showHoverText(painter, at.x(), at.y(), text, Qt::black, QColor(profile_tools::kYellow));
    painter.end();
    window_.formWidget().update();
}

void ProfileEditController::watchControl(QObject* child) { child->installEventFilter(this); }

// Its popups (the drawing's menu) are windows of their own, not controls over the picture.
bool ProfileEditController::eventFilter(QObject* watched, QEvent* event) {
    // Entering a control that is a direct child of the form ends the hover, because the form gets
    // no more moves there to do it. During a drag the state is left alone. The event is passed on
    // in either case, so the control still handles it.
    const auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter && control && control->parentWidget() == &window_.formWidget() &&
        !control->isWindow() && edit_.dragging == ProfileDrag::None) {
        edit_.hovered = ProfileItem::None;
        edit_.managementBreakHovered = edit_.soilBreakHovered = false;
        hideHover();
        unsetCursor();
    }
    return QObject::eventFilter(watched, event);
}

// ---- mouse ----

void ProfileEditController::mouseMove(QPoint at) {
    // The drag state decides what a move means: while a break or the divider is dragged, no hover
    // tests run and edit_.hovered keeps its value.
    if (!ready() || !window_.picture()) return;
    switch (edit_.dragging) {
        case ProfileDrag::Break: dragBreakTo(at); return;
        case ProfileDrag::Divider:
            edit_.lastPoint = at;
            setCursor(Qt::SizeVerCursor);
            window_.formWidget().update();
            return;
        case ProfileDrag::None: hoverAt(at); return;
    }
}

// Moves only the line and the label; the sections change in dropBreakAt. Clearing firstDragMove
// makes drawDrag show the line and tells the drop that the pointer did move.
void ProfileEditController::dragBreakTo(QPoint at) {
    edit_.firstDragMove = false;
    edit_.lastPoint = at;
    setCursor(Qt::SizeHorCursor);
    const ProfileHoverText hover = breakDragHoverText(profile_, edit_.dragged, at, window_.metric());
    showHover(hover.text, hover.at);
}

bool ProfileEditController::hoverClimate(QPoint at) {
    if (window_.watershedHillslope()) return false;
    const int centre = window_.drawingFrame().center().x();
    // The rectangle starts at the centre and runs to the right. With the centre at 400 it covers x
    // from 400 to 434 and y from 20 to 49.
    if (!QRect(centre, kClimateTop, kClimateWidth, kClimateHeight).contains(at)) return false;
    setCursor(kItemCursor);
    // The station label is drawn only on entering the picture; hovered is set below, after this
    // test, so further moves inside do not draw it again.
    if (!edit_.isHovered(ProfileItem::Climate)) {
        const climate* header = window_.formProject()->getClimate();
        showHover(QString::fromStdString(header ? header->getStation() : std::string()), {centre, 80});
    }
    edit_.hovered = ProfileItem::Climate;
    return true;
}

bool ProfileEditController::hoverBand(QPoint at, SegmentKind kind) {
    const bool soil = kind == SegmentKind::Soil;
    // The hit test must come first: the break handle and hoveredIndex are read from profile_ after
    // it.
    if (!(soil ? profile_.hitSoilBand(at) : profile_.hitManagementBand(at))) return false;
    edit_.hovered = itemOf(kind);
    // Kept for OnInsertBreak, which turns this point's x into the distance at which the section is
    // split.
    edit_.bandPoint = at;
    const ProfileBreakHandle& handle = soil ? profile_.soilBreak : profile_.managementBreak;
    (soil ? edit_.soilBreakHovered : edit_.managementBreakHovered) = handle.onHandle;
    // Over a handle the resize cursor replaces the section's name, and the flag set above makes
    // the next press start a drag instead of a selection.
    if (handle.onHandle) {
        setCursor(Qt::SizeHorCursor);
        hideHover();
        return true;
    }
    setCursor(kItemCursor);
    const ProfileBreak* section = profile_edit::sectionAt(*window_.formProject(), kind, profile_.hoveredIndex);
    if (section) showHover(QString::fromStdString(section->name()), at - QPoint(0, 25));
    return true;
}

// Tests climate, slope, management and soil in that order and stops at the first hit. The break
// flags are cleared first; otherwise a press after the pointer left a handle would still start a
// break drag.
void ProfileEditController::hoverAt(QPoint at) {
    edit_.managementBreakHovered = edit_.soilBreakHovered = false;
    bool hit = hoverClimate(at);
    if (!hit && profile_.hitSlope(at)) {
        hit = true;
        edit_.hovered = ProfileItem::Slope;
        setCursor(kItemCursor);
        ProfileViewState state = window_.profileState();
        // The slope text is made from the window's state but with the selection held here, as this
        // controller owns it.
        state.slopeSelected = edit_.slopeSelected;
        const ProfileHoverText hover = slopeHoverText(state, profile_, at);
        showHover(hover.text, hover.at);
    }
    if (!hit) hit = hoverBand(at, SegmentKind::Management) || hoverBand(at, SegmentKind::Soil);
    if (!hit) {
        edit_.hovered = ProfileItem::None;
        hideHover();
        unsetCursor();
    }
    // The band is the top strip of the grid panel. With a form 800 high and a panel of 300,
    // gridTop is 500 and the band covers y from 500 to 510. The test comes last so that its cursor
    // wins over one set above.
    const int gridTop = window_.formWidget().height() - window_.lowerPanelHeight();
    edit_.dividerHovered = window_.inputSelectionsShown() && at.y() >= gridTop && at.y() <= gridTop + kDividerBand;
    if (edit_.dividerHovered) setCursor(Qt::SizeVerCursor);
}

void ProfileEditController::leftButtonDown(QPoint at) {
    if (!ready()) return;
    QWidget& widget = window_.formWidget();
    widget.setFocus(Qt::MouseFocusReason);
    // A break handle takes the press before any selection: the selected items stay as they were
    // while a break is dragged.
    if (edit_.breakHovered()) {
        edit_.draggingManagement = edit_.managementBreakHovered;
        // The handle is stored at the press, so the drop uses the index and the limits of the
        // break that was grabbed.
        edit_.dragged = edit_.draggingManagement ? profile_.managementBreak : profile_.soilBreak;
        edit_.dragging = ProfileDrag::Break;
        edit_.firstDragMove = true;
        edit_.lastPoint = at;
        // The grab keeps moves and the release coming when the pointer leaves the form;
        // leftButtonUp must release it.
        widget.grabMouse(Qt::SizeHorCursor);
        return;
    }
    // The selection is rebuilt from the one hovered item, so at most one of the four is selected
    // and a press on an empty place clears them all.
    edit_.climateSelected = edit_.isHovered(ProfileItem::Climate);
    edit_.slopeSelected = edit_.isHovered(ProfileItem::Slope);
    edit_.managementSelected = edit_.isHovered(ProfileItem::Management);
    edit_.soilSelected = edit_.isHovered(ProfileItem::Soil);
    // Only a section press sets the index; after a press elsewhere it keeps its old value, and the
    // selected flags tell whether it counts.
    if (edit_.managementSelected || edit_.soilSelected) edit_.selectedIndex = profile_.hoveredIndex;
    if (edit_.slopeSelected || edit_.managementSelected || edit_.soilSelected) hideHover();
    window_.invalidate();
    if (window_.inputSelectionsShown() && edit_.dividerHovered) {
        edit_.dragging = ProfileDrag::Divider;
        edit_.lastPoint = at;
        widget.grabMouse(Qt::SizeVerCursor);
    }
}

void ProfileEditController::leftButtonUp(QPoint at) {
    if (edit_.dragging == ProfileDrag::None) return;
    // The kind of drag is saved, then the state is reset and the mouse released before the drop is
    // handled. dropBreakAt may open an error box, which must not come up while the form still
    // holds the mouse.
    const ProfileDrag dragging = edit_.dragging;
    edit_.dragging = ProfileDrag::None;
    window_.formWidget().releaseMouse();
    unsetCursor();
    if (dragging == ProfileDrag::Break)
        dropBreakAt(at);
    else
        dropDividerAt(at);
}

void ProfileEditController::dropBreakAt(QPoint at) {
    hideHover();
    window_.formWidget().update();
    // A press on a handle that never moved leaves the break where it is.
    if (edit_.firstDragMove) return;
    project* p = window_.formProject();
    const SegmentKind kind = edit_.draggingManagement ? SegmentKind::Management : SegmentKind::Soil;
    // The pointer's x becomes a distance along the profile and is passed with the limits stored at
    // the press. When the drop is refused, the grids are not refilled and the inputs do not count
    // as edited.
    if (!profile_edit::dropBreak(profile_edit::sections(*p, kind), edit_.dragged.breakIndex,
                                 profile_.distanceAt(at.x()), edit_.dragged.minimum, edit_.dragged.maximum)) {
        trov::showErrorBox("Error", profile_edit::kInvalidBreak);
        return;
    }
    refill(kind);
    window_.inputsEdited();
}

void ProfileEditController::dropDividerAt(QPoint at) {
    const int height = window_.formWidget().height();
    // In a form 600 high, a drop at y 580 asks for 20 and gets 50, and one at y 10 asks for 590
    // and gets 500. The inner max keeps the upper bound from falling below the lower one in a very
    // low form, where std::clamp would be undefined.
    window_.setLowerPanelHeight(std::clamp(height - at.y(), kLeastPanel, std::max(kLeastPanel, height - 2 * kLeastPanel)));
}

bool ProfileEditController::leftDoubleClick() {
    if (!window_.formProject()) return false;
    // The label would come back over the picture while the editor is open.
    hideHover();
    switch (edit_.hovered) {
        case ProfileItem::Climate: window_.OnClimateDetails(); break;
        case ProfileItem::Soil: editSoilSection(); break;
        case ProfileItem::Management: editManagementSection(); break;
        case ProfileItem::Slope: window_.OnSlopeDetails(); break;
        case ProfileItem::None: break;
    }
    return true;
}

// ---- context menu and keys ----

std::unique_ptr<QMenu> ProfileEditController::buildContextMenu() {
    auto menu = std::make_unique<QMenu>(&window_.formWidget());
    const project* p = window_.formProject();
    const auto clipboard = SectionClipboard::instance().peek();
    // The result is read by position below, so its order must match entries, separators included:
    // an entry added or moved here has to be added or moved there too.
    const auto grayed = profile_edit::grayedMenuItems(edit_.hovered, p ? p->soilSectionCount() : 0,
                                                      p ? p->managementSectionCount() : 0,
                                                      clipboard ? std::optional(clipboard->kind) : std::nullopt,
                                                      edit_.selectedItem());
    const std::pair<const char*, int> entries[] = {
        {"View/Edit", cmd::ViewEditInput}, {nullptr, 0},      {"Copy", cmd::EditCopy},
        {"Cut", cmd::EditCut},             {"&Delete", cmd::DeleteSection}, {"Import", cmd::ImportInput},
        {"Paste", cmd::EditPaste},         {nullptr, 0},      {"Change Length", cmd::ChangeLength},
        {"Insert Break", cmd::InsertBreak}};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        if (!entries[i].first) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(entries[i].first));
        // contextMenu passes this command id to onCommand.
        action->setData(entries[i].second);
        action->setEnabled(!grayed[i]);
    }
    return menu;
}

void ProfileEditController::contextMenu(QPoint global) {
    if (!window_.formProject()) return;
    hideHover();
    // On its way into the menu the pointer leaves the drawing and may cross the grids; the
    // command acts on what lay under it where the menu opened.
    const ProfileEditState opened = edit_;
    const int openedIndex = profile_.hoveredIndex;
    const std::unique_ptr<QMenu> menu = buildContextMenu();
    // exec() runs its own event loop, so hover events can change edit_ before it returns; a
    // dismissed menu gives null and nothing is put back.
    QAction* chosen = menu->exec(global);
    if (!chosen) return;
    // Only what describes the hover is restored. The index has to go back with the item, since the
    // commands look the section up by both.
    edit_.hovered = opened.hovered;
    edit_.managementBreakHovered = opened.managementBreakHovered;
    edit_.soilBreakHovered = opened.soilBreakHovered;
    edit_.bandPoint = opened.bandPoint;
    profile_.hoveredIndex = openedIndex;
    onCommand(chosen->data().toInt());
}

// Returns true for the section keys even when the command finds nothing to act on; false leaves
// other keys to the window.
bool ProfileEditController::key(QKeyEvent* event) {
    if (!window_.formProject()) return false;
    if (event->key() == Qt::Key_Delete) OnDeleteSection();
    else if (event->matches(QKeySequence::Copy)) OnCopy();
    else if (event->matches(QKeySequence::Cut)) OnCut();
    else if (event->matches(QKeySequence::Paste)) OnPaste();
    else return false;
    return true;
}

bool ProfileEditController::onCommand(int id) {
    switch (id) {
        case cmd::ViewEditInput: OnViewEdit(); return true;
        case cmd::DeleteSection: OnDeleteSection(); return true;
        case cmd::EditCut: OnCut(); return true;
        case cmd::EditCopy: OnCopy(); return true;
        case cmd::EditPaste: OnPaste(); return true;
        case cmd::ImportInput: OnImport(); return true;
        case cmd::ChangeLength: OnChangeLength(); return true;
        case cmd::InsertBreak: OnInsertBreak(); return true;
        default: return false;
    }
}
