#pragma once
// Editing the profile on the drawing: the one owner of what the mouse left on
// it (hovered and selected items, the hover label, a drag in progress) and of
// the picture's hit regions. The window hands it its mouse, key, leave and
// context-menu events and the clicks of its section grids; it turns them into
// hover texts, selection, dragged breaks and divider, and the section
// commands of the Edit and context menus.

#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>
#include <string>

#include "desktop/hillslope/editing/ProfileEditWindow.h"
#include "desktop/hillslope/profile/ProfileEditState.h"
#include "desktop/hillslope/profile/ProfileResult.h"
#include "desktop/hillslope/tables/HillslopeSegmentEdit.h"
#include "desktop/hillslope/tables/HillslopeTables.h"

class ProfileBreak;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPainter;

class ProfileEditController : public QObject {
    Q_OBJECT
public:
    explicit ProfileEditController(ProfileEditWindow& window);

    const ProfileEditState& state() const { return edit_; }
    // The picture's regions and hover label, filled by the drawing.
    ProfileResult& profile() { return profile_; }
    const ProfileResult& profile() const { return profile_; }
    int hoveredIndex() const { return profile_.hoveredIndex; }
    void clearSlopeSelection() { edit_.slopeSelected = false; }
    // The selected items and the hatched section, for the drawing.
    void selectionInto(ProfileViewState& state) const;
    // The rubber line of a drag, over the picture.
    void drawDrag(QPainter& painter, int width) const;

    // ---- the window's events ----
    void mouseMove(QPoint at);
    void leftButtonDown(QPoint at);
    void leftButtonUp(QPoint at);
    // False when the window keeps the double click.
    bool leftDoubleClick();
    void contextMenu(QPoint global);
    // False for keys that are not the section commands'.
    bool key(QKeyEvent* event);
    // The view is not left when the pointer moves onto one of its own controls (the
    // summary grid lies over the picture): their Enter ends the hover as well.
    void watchControl(QObject* child);
    void hideHover();

    // Popup menu 205 for what the mouse is over, each entry's command as its data.
    std::unique_ptr<QMenu> buildContextMenu();
    // The section commands; false for other commands.
    bool onCommand(int id);
    void OnViewEdit();
    void OnDeleteSection();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnImport();
    void OnChangeLength();
    void OnInsertBreak();
    // A click in a section grid (rows and columns as the grid counts them).
    void sectionGridClick(hillslope_tables::SegmentKind kind, int row, int column);
    // The editors of the hovered section.
    void editSoilSection();
    void editManagementSection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static ProfileItem itemOf(hillslope_tables::SegmentKind kind);
    bool ready() const;
    void hoverAt(QPoint at);
    bool hoverClimate(QPoint at);
    bool hoverBand(QPoint at, hillslope_tables::SegmentKind kind);
    void showHover(const QString& text, QPoint at);
    void setCursor(Qt::CursorShape shape);
    void unsetCursor();
    void dragBreakTo(QPoint at);
    void dropBreakAt(QPoint at);
    void dropDividerAt(QPoint at);
    void refill(hillslope_tables::SegmentKind kind);
    // The index a command acts on for a kind: the hovered one, else the selected one.
    int markedIndex(hillslope_tables::SegmentKind kind) const;
    std::optional<hillslope_tables::SegmentKind> markedSection() const;
    std::unique_ptr<ProfileBreak> deleteSection(hillslope_tables::SegmentKind kind);
    void sectionFileTaken(hillslope_tables::SegmentKind kind);
    bool takeSectionFile(hillslope_tables::SegmentKind kind, int index, const std::string& path);
    void chooseSectionFile(hillslope_tables::SegmentKind kind, int index);
    void changeSectionLength(hillslope_tables::SegmentKind kind);
    // After a section's editor: refill its grid's names and mark the change as the editor's outcome says.
    void takeOutcome(const hillslope_tables::SegmentEditOutcome& outcome, hillslope_tables::SegmentKind kind);

    ProfileEditWindow& window_;
    ProfileEditState edit_;
    ProfileResult profile_;
};
