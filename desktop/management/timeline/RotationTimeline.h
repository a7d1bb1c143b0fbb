#pragma once
// The rotation editor's timeline band: month or year labels with ticks, the
// crop cycles, icons of the main operations and the contouring periods for a
// window of whole months, with buttons that move and zoom the window and a box
// that shows the date under the pointer. Pointing at a span or an icon asks
// the editor to select that operation's grid row.
//
// The editor hands its rows over after every change (setRows); the band keeps
// its own copy of what it draws. Whether the band is shown is one choice for
// the whole session (on at program start).

#include <QWidget>
#include <memory>
#include <span>

#include "desktop/management/timeline/RotationTimelineWindow.h"

class QLineEdit;
class QPushButton;
class RotationTimelineArea;
class RotationTimelineLayout;
class rotation;
struct manEditOperation;

class RotationTimeline : public QWidget {
    Q_OBJECT
public:
    // The band starts hidden when the session's choice is off.
    explicit RotationTimeline(QWidget* parent = nullptr);
    ~RotationTimeline() override;

    // The editor's rows (row 0 the initial conditions, grid row = index + 1)
    // of the rotation; the band recollects its spans and marks and redraws.
    void setRows(const rotation& rot, std::span<const manEditOperation> rows);

    // The session-wide Show Timeline choice.
    static bool timelineShown();
    // Sets the session's choice and shows or hides the band.
    void setTimelineShown(bool shown);

    // The window of months on show; the band's buttons move and zoom it.
    const RotationTimelineWindow& window() const { return window_; }

    // The grid row under the pointer (0: none) and the date text last shown.
    int highlightedRow() const;
    QString dateText() const;

    // The child controls, for the editor's tab order and for tests.
    RotationTimelineArea* area() const { return area_; }
    QLineEdit* dateBox() const { return dateBox_; }
    QPushButton* button(const QString& caption) const;

signals:
    // The date under the pointer, as the date box shows it ("%d/%d/%d").
    void hoveredDate(const QString& text);
    // The pointer went onto a span or icon of grid row (row > 0), or off all of
    // them (row 0). previous is the row highlighted before (0: none): the
    // editor unselects it when it differs and selects row.
    void highlightRow(int previous, int row);

private:
    struct State;

    // Changes the window by one of its moves and redraws.
    void moveWindow(void (RotationTimelineWindow::*change)());
    void pointerMoved(const RotationTimelineLayout& layout, QPoint at);

    RotationTimelineWindow window_;
    std::unique_ptr<State> state_;
    RotationTimelineArea* area_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
};
