// Editing the profile on the drawing: hover texts, selection, dragging a
// break or the divider above the grids, the context menu, the section
// commands and the clicks in the section grids.

#include <QContextMenuEvent>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/Units.h"
#include "desktop/hillslope/profile/ProfileEdit.h"
#include "desktop/hillslope/profile/ProfileHoverTexts.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/window/HillslopeResultGrids.h"
#include "desktop/hillslope/window/SectionClipboard.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

using hillslope_tables::SegmentKind;

namespace {

constexpr int kClimateWidth = 35;
constexpr int kClimateHeight = 30;
constexpr int kClimateTop = 20;
constexpr int kDividerBand = 10;
// The grid area and the picture keep at least this many pixels when the divider moves.
constexpr int kLeastPanel = 50;
const Qt::CursorShape kItemCursor = Qt::PointingHandCursor;

ProfileItem itemOf(SegmentKind kind) { return kind == SegmentKind::Soil ? ProfileItem::Soil : ProfileItem::Management; }

std::string sectionFolder(SegmentKind kind) {
    return kind == SegmentKind::Soil ? gDirectories.soilsDir() : gDirectories.getManagementsDir();
}

}  // namespace

void CHollinView::connectProfileEditing() {
    connect(soilGrid_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& cell) { OnSoilGridClick(cell.row(), cell.column()); });
    connect(managementGrid_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& cell) { OnManagementGridClick(cell.row(), cell.column()); });
}

// ---- mouse ----

void CHollinView::mouseMoveEvent(QMouseEvent* event) {
    View::mouseMoveEvent(event);
    if (notYetPainted_ || !getProject() || backBuffer_.isNull()) return;
    const QPoint at = event->position().toPoint();
    switch (edit_.dragging) {
        case ProfileDrag::Break: dragBreakTo(at); return;
        case ProfileDrag::Divider:
            edit_.lastPoint = at;
            setCursor(Qt::SizeVerCursor);
            update();
            return;
        case ProfileDrag::None: hoverAt(at); return;
    }
}

void CHollinView::dragBreakTo(QPoint at) {
    edit_.firstDragMove = false;
    edit_.lastPoint = at;
    setCursor(Qt::SizeHorCursor);
    const ProfileHoverText hover = breakDragHoverText(profile_, edit_.dragged, at, metric_);
    showHover(hover.text, hover.at);
}

bool CHollinView::hoverClimate(QPoint at) {
    if (watershedHillslope_) return false;
    const int centre = drawingFrame_->geometry().center().x();
    if (!QRect(centre, kClimateTop, kClimateWidth, kClimateHeight).contains(at)) return false;
    setCursor(kItemCursor);
    if (!edit_.isHovered(ProfileItem::Climate)) {
        const climate* header = getProject()->getClimate();
        showHover(QString::fromStdString(header ? header->getStation() : std::string()), {centre, 80});
    }
    edit_.hovered = ProfileItem::Climate;
    return true;
}

bool CHollinView::hoverBand(QPoint at, SegmentKind kind) {
    const bool soil = kind == SegmentKind::Soil;
    if (!(soil ? profile_.hitSoilBand(at) : profile_.hitManagementBand(at))) return false;
    edit_.hovered = itemOf(kind);
    edit_.bandPoint = at;
    const ProfileBreakHandle& handle = soil ? profile_.soilBreak : profile_.managementBreak;
    (soil ? edit_.soilBreakHovered : edit_.managementBreakHovered) = handle.onHandle;
    if (handle.onHandle) {
        setCursor(Qt::SizeHorCursor);
        hideHover();
        return true;
    }
    setCursor(kItemCursor);
    const ProfileBreak* section = profile_edit::sectionAt(*getProject(), kind, profile_.hoveredIndex);
    if (section) showHover(QString::fromStdString(section->name()), at - QPoint(0, 25));
    return true;
}

void CHollinView::hoverAt(QPoint at) {
    edit_.managementBreakHovered = edit_.soilBreakHovered = false;
    bool hit = hoverClimate(at);
    if (!hit && profile_.hitSlope(at)) {
        hit = true;
        edit_.hovered = ProfileItem::Slope;
        setCursor(kItemCursor);
        ProfileViewState state = profileState();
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
    const int gridTop = height() - lowerPanelHeight_;
    edit_.dividerHovered = inputSelections_ && at.y() >= gridTop && at.y() <= gridTop + kDividerBand;
    if (edit_.dividerHovered) setCursor(Qt::SizeVerCursor);
}

void CHollinView::mousePressEvent(QMouseEvent* event) {
    View::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || notYetPainted_ || !getProject()) return;
    const QPoint at = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    if (edit_.breakHovered()) {
        edit_.draggingManagement = edit_.managementBreakHovered;
        edit_.dragged = edit_.draggingManagement ? profile_.managementBreak : profile_.soilBreak;
        edit_.dragging = ProfileDrag::Break;
        edit_.firstDragMove = true;
        edit_.lastPoint = at;
        grabMouse(Qt::SizeHorCursor);
        return;
    }
    edit_.climateSelected = edit_.isHovered(ProfileItem::Climate);
    edit_.slopeSelected = edit_.isHovered(ProfileItem::Slope);
    edit_.managementSelected = edit_.isHovered(ProfileItem::Management);
    edit_.soilSelected = edit_.isHovered(ProfileItem::Soil);
    if (edit_.managementSelected || edit_.soilSelected) edit_.selectedIndex = profile_.hoveredIndex;
    if (edit_.slopeSelected || edit_.managementSelected || edit_.soilSelected) hideHover();
    invalidate();
    if (inputSelections_ && edit_.dividerHovered) {
        edit_.dragging = ProfileDrag::Divider;
        edit_.lastPoint = at;
        grabMouse(Qt::SizeVerCursor);
    }
}

void CHollinView::mouseReleaseEvent(QMouseEvent* event) {
    View::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || edit_.dragging == ProfileDrag::None) return;
    const QPoint at = event->position().toPoint();
    const ProfileDrag dragging = edit_.dragging;
    edit_.dragging = ProfileDrag::None;
    releaseMouse();
    unsetCursor();
    if (dragging == ProfileDrag::Break)
        dropBreakAt(at);
    else
        dropDividerAt(at);
}

void CHollinView::dropBreakAt(QPoint at) {
    hideHover();
    update();
    // A press on a handle that never moved leaves the break where it is.
    if (edit_.firstDragMove) return;
    project* p = getProject();
    const SegmentKind kind = edit_.draggingManagement ? SegmentKind::Management : SegmentKind::Soil;
    if (!profile_edit::dropBreak(profile_edit::sections(*p, kind), edit_.dragged.breakIndex,
                                 profile_.distanceAt(at.x()), edit_.dragged.minimum, edit_.dragged.maximum)) {
        trov::showErrorBox("Error", profile_edit::kInvalidBreak);
        return;
    }
    kind == SegmentKind::Soil ? fillSoilNames() : fillManagementNames();
    inputsEdited();
}

void CHollinView::dropDividerAt(QPoint at) {
    lowerPanelHeight_ = std::clamp(height() - at.y(), kLeastPanel, std::max(kLeastPanel, height() - 2 * kLeastPanel));
    layoutForm();
    invalidate();
}

void CHollinView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !getProject()) {
        View::mouseDoubleClickEvent(event);
        return;
    }
    // The label would come back over the picture while the editor is open.
    hideHover();
    switch (edit_.hovered) {
        case ProfileItem::Climate: OnClimateDetails(); break;
        case ProfileItem::Soil: editSoilSegment(); break;
        case ProfileItem::Management: editManagementSegment(); break;
        case ProfileItem::Slope: OnSlopeDetails(); break;
        case ProfileItem::None: break;
    }
}

// ---- context menu and keys ----

std::unique_ptr<QMenu> CHollinView::buildContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    const project* p = getProject();
    const auto clipboard = SectionClipboard::instance().peek();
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
        action->setData(entries[i].second);
        action->setEnabled(!grayed[i]);
    }
    return menu;
}

void CHollinView::contextMenuEvent(QContextMenuEvent* event) {
    if (!getProject()) return;
    hideHover();
    // On its way into the menu the pointer leaves the drawing and may cross the grids; the
    // command acts on what lay under it where the menu opened.
    const ProfileEditState opened = edit_;
    const int openedIndex = profile_.hoveredIndex;
    const std::unique_ptr<QMenu> menu = buildContextMenu();
    QAction* chosen = menu->exec(event->globalPos());
    if (!chosen) return;
    edit_.hovered = opened.hovered;
    edit_.managementBreakHovered = opened.managementBreakHovered;
    edit_.soilBreakHovered = opened.soilBreakHovered;
    edit_.bandPoint = opened.bandPoint;
    profile_.hoveredIndex = openedIndex;
    onProfileEditCommand(chosen->data().toInt());
}

bool CHollinView::profileEditKey(QKeyEvent* event) {
    if (!getProject()) return false;
    if (event->key() == Qt::Key_Delete) OnDeleteSection();
    else if (event->matches(QKeySequence::Copy)) OnCopy();
    else if (event->matches(QKeySequence::Cut)) OnCut();
    else if (event->matches(QKeySequence::Paste)) OnPaste();
    else return false;
    return true;
}

bool CHollinView::onProfileEditCommand(int id) {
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

// ---- section commands ----

int CHollinView::markedIndex(SegmentKind kind) const {
    return edit_.isHovered(itemOf(kind)) ? profile_.hoveredIndex : edit_.selectedIndex;
}

void CHollinView::OnViewEdit() {
    if (!getProject()) return;
    if (edit_.marksClimate()) return OnClimateDetails();
    if (edit_.marksSlope()) return OnSlopeDetails();
    for (const SegmentKind kind : {SegmentKind::Management, SegmentKind::Soil}) {
        if (!(kind == SegmentKind::Soil ? edit_.marksSoil() : edit_.marksManagement())) continue;
        profile_.hoveredIndex = markedIndex(kind);
        return kind == SegmentKind::Soil ? editSoilSegment() : editManagementSegment();
    }
}

std::unique_ptr<ProfileBreak> CHollinView::deleteSection(SegmentKind kind) {
    project* p = getProject();
    BreakList& list = profile_edit::sections(*p, kind);
    if (list.size() == 1) {
        trov::showErrorBox("Warning", profile_edit::onlyOneSectionText(kind));
        return nullptr;
    }
    const int index = markedIndex(kind);
    if (!trov::askYesNo("Delete", profile_edit::deleteQuestion(kind))) return nullptr;
    auto removed = kind == SegmentKind::Soil ? p->removeSoilBreak(index) : p->removeManagementBreak(index);
    (kind == SegmentKind::Soil ? edit_.soilSelected : edit_.managementSelected) = false;
    edit_.selectedIndex = profile_.hoveredIndex = -1;
    if (edit_.isHovered(itemOf(kind))) edit_.hovered = ProfileItem::None;
    kind == SegmentKind::Soil ? fillSoilNames() : fillManagementNames();
    inputsEdited();
    return removed;
}

void CHollinView::OnDeleteSection() {
    if (!getProject()) return;
    if (edit_.marksManagement()) deleteSection(SegmentKind::Management);
    if (edit_.marksSoil()) deleteSection(SegmentKind::Soil);
}

void CHollinView::OnCut() {
    SectionClipboard& clipboard = SectionClipboard::instance();
    clipboard.emptyCut();
    project* p = getProject();
    if (!p) return;
    std::optional<SegmentKind> kind;
    if (edit_.marksManagement()) kind = SegmentKind::Management;
    if (edit_.marksSoil()) kind = SegmentKind::Soil;
    if (!kind) return;
    const ProfileBreak* found = profile_edit::sectionAt(*p, *kind, markedIndex(*kind));
    auto removed = deleteSection(*kind);
    if (!removed) return;
    if (removed.get() != found) trov::showInfoBox("Cut/Paste", profile_edit::kCutError);
    clipboard.putCut(*kind, std::move(removed));
}

void CHollinView::OnCopy() {
    SectionClipboard& clipboard = SectionClipboard::instance();
    clipboard.emptyCut();
    const project* p = getProject();
    if (!p) return;
    for (const SegmentKind kind : {SegmentKind::Management, SegmentKind::Soil}) {
        const bool marked = kind == SegmentKind::Soil ? edit_.marksSoil() : edit_.marksManagement();
        if (const ProfileBreak* s = marked ? profile_edit::sectionAt(*p, kind, markedIndex(kind)) : nullptr)
            clipboard.putCopy(kind, s->file());
    }
}

void CHollinView::sectionFileTaken(SegmentKind kind) {
    (kind == SegmentKind::Soil ? edit_.soilSelected : edit_.managementSelected) = false;
    kind == SegmentKind::Soil ? fillSoilNames() : fillManagementNames();
    inputsEdited();
}

bool CHollinView::takeSectionFile(SegmentKind kind, int index, const std::string& path) {
    project* p = getProject();
    if (kind == SegmentKind::Soil) {
        if (!p->setSoilFile(path, index + 1)) {
            trov::showErrorBox("Error", profile_edit::kCouldNotLoadSoil);
            return false;
        }
    } else if (!p->setManagementFile(path, index + 1)) {
        trov::showErrorBox("Error", p->takeErrorMessage());
        return false;
    }
    sectionFileTaken(kind);
    return true;
}

void CHollinView::OnPaste() {
    project* p = getProject();
    if (!p) return;
    std::optional<SegmentKind> kind;
    if (edit_.marksManagement()) kind = SegmentKind::Management;
    if (edit_.marksSoil()) kind = SegmentKind::Soil;
    SectionClipboard& clipboard = SectionClipboard::instance();
    const auto held = clipboard.peek();
    // Sections of different kinds are not pasted.
    if (!kind || !held || held->kind != *kind) return;
    const int index = markedIndex(*kind);
    const ProfileBreak* target = profile_edit::sectionAt(*p, *kind, index);
    if (!target || target->file() == held->file) return;
    const auto entry = clipboard.take();
    takeSectionFile(*kind, index, entry->file);
}

void CHollinView::chooseSectionFile(SegmentKind kind, int index) {
    const project* p = getProject();
    const bool soil = kind == SegmentKind::Soil;
    const ProfileBreak* first = p->managementBreakAt(0);
    const char* mask = soil ? "*.sol" : (first && first->isMgtFile() ? "*.mgt" : "*.rot");
    const std::string folder = sectionFolder(kind);
    const auto chosen =
        trov::reporter().chooseDataFile({folder, mask, soil ? "Select a soil file:" : "Select a rotation file:"});
    if (chosen) takeSectionFile(kind, index, trov::joinPath(folder, *chosen));
}

void CHollinView::OnImport() {
    project* p = getProject();
    if (!p) return;
    if (edit_.marksClimate()) {
        const std::string folder = gDirectories.climateGeneratorDir();
        const auto chosen = trov::reporter().chooseDataFile({folder, "*.cli", "Select a climate file:"});
        if (!chosen) return;
        takeClimateFile(trov::joinPath(folder, *chosen));
        edit_.climateSelected = false;
        inputsEdited();
        fillClimateCombo();
    }
    if (edit_.marksSoil()) chooseSectionFile(SegmentKind::Soil, markedIndex(SegmentKind::Soil));
    if (edit_.marksManagement()) chooseSectionFile(SegmentKind::Management, markedIndex(SegmentKind::Management));
    if (edit_.marksSlope()) {
        const std::string folder = gDirectories.getSlopesDir();
        const auto chosen = trov::reporter().chooseDataFile({folder, "*.slp", "Select a slope file:"});
        if (!chosen) return;
        if (!p->loadProfile(trov::joinPath(folder, *chosen))) {
            trov::showErrorBox("Error", profile_edit::kCouldNotLoadSlope);
            return;
        }
        edit_.slopeSelected = false;
        resetExaggeration();
        refreshSegmentLengths();
        inputsEdited();
        fillSlopeCombo();
    }
}

void CHollinView::changeSectionLength(SegmentKind kind) {
    project* p = getProject();
    BreakList& list = profile_edit::sections(*p, kind);
    const int index = profile_.hoveredIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    const char* label = kind == SegmentKind::Soil ? "Soil section" : "Management section";
    const float length = list[static_cast<std::size_t>(index)]->length();
    CSectLenDlg dialog(metric_ ? 0 : 1, this);
    dialog.setTitle(label);
    dialog.setLength(metric_ ? length : metersToFeet(length),
                     profile_edit::largestSectionLength(list, index, p->profile() ? p->profile()->getLength() : 0),
                     label);
    if (dialog.exec() != QDialog::Accepted) return;
    ProfileBreak::setLengthKeepTotal(list, static_cast<std::size_t>(index), dialog.getLength());
    kind == SegmentKind::Soil ? fillSoilNames() : fillManagementNames();
    inputsEdited();
}

void CHollinView::OnChangeLength() {
    project* p = getProject();
    if (!p) return;
    if (edit_.isHovered(ProfileItem::Management)) return changeSectionLength(SegmentKind::Management);
    if (edit_.isHovered(ProfileItem::Soil)) return changeSectionLength(SegmentKind::Soil);
    if (!edit_.isHovered(ProfileItem::Slope) || !p->profile()) return;
    constexpr float kLongestSlope = 10000;
    const float length = p->profile()->getLength();
    CSectLenDlg dialog(metric_ ? 0 : 1, this);
    dialog.setTitle("Slope length");
    dialog.setLength(metric_ ? length : metersToFeet(length), kLongestSlope, "Slope length");
    if (dialog.exec() != QDialog::Accepted) return;
    setHillslopeLength(dialog.getLength());
    inputsEdited();
}

void CHollinView::OnInsertBreak() {
    project* p = getProject();
    if (!p) return;
    if (!profile_edit::canInsertBreak(*p)) {
        trov::showErrorBox(profile_edit::kTooManyBreaksCaption, profile_edit::kTooManyBreaks);
        return;
    }
    const float at = profile_.distanceAt(edit_.bandPoint.x());
    if (edit_.isHovered(ProfileItem::Soil)) {
        p->splitSoilBreak(at);
        edit_.soilSelected = false;
        fillSoilNames();
    } else if (edit_.isHovered(ProfileItem::Management)) {
        p->splitManagementBreak(at);
        edit_.managementSelected = false;
        fillManagementNames();
    } else {
        return;
    }
    inputsEdited();
}

// ---- section grids ----

namespace {

constexpr int kCHollinViewProfileEditFileChoiceColumn = hillslope_tables::kFileChoiceColumn;
constexpr int kCHollinViewProfileEditEditColumn = hillslope_tables::kEditColumn;

}  // namespace

void CHollinView::sectionGridClick(SegmentKind kind, int row, int column) {
    project* p = getProject();
    if (!p || row < 1) return;
    profile_.hoveredIndex = row - 1;
    if (column == kCHollinViewProfileEditEditColumn)
        kind == SegmentKind::Soil ? editSoilSegment() : editManagementSegment();
    else if (column == kCHollinViewProfileEditFileChoiceColumn && profile_edit::sectionAt(*p, kind, row - 1))
        chooseSectionFile(kind, row - 1);
}

void CHollinView::OnSoilGridClick(int row, int column) { sectionGridClick(SegmentKind::Soil, row, column); }

void CHollinView::OnManagementGridClick(int row, int column) { sectionGridClick(SegmentKind::Management, row, column); }
