/*
 * Shows a rotation's operations as a timeline with buttons that pan and zoom it, and reports the
 * date and row under the pointer. The drawing area is built on the window and the collected data;
 * setRows replaces that data, the buttons change that window, and both then request a repaint.
 * Pointer moves return from the area through a callback, which fills the date box and emits the
 * signals. Whether the timeline is shown is one value shared by all instances.
 */
#include "desktop/management/timeline/RotationTimeline.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/management/timeline/RotationTimelineArea.h"
#include "engine/inputs/Rotation.h"

namespace {

// The Show Timeline choice holds for the rest of the session.
bool sessionShown = true;

}  // namespace

struct RotationTimeline::State {
    RotationTimelineData data;
    int highlightedRow = 0;
};

RotationTimeline::RotationTimeline(QWidget* parent) : QWidget(parent), state_(std::make_unique<State>()) {
    area_ = new RotationTimelineArea(window_, state_->data, this);
    area_->onPointer([this](const RotationTimelineLayout& layout, QPoint at) { pointerMoved(layout, at); });

    dateBox_ = new QLineEdit(this);
    dateBox_->setReadOnly(true);
    dateBox_->setFixedWidth(dateBox_->fontMetrics().horizontalAdvance(QStringLiteral("12/31/9999")) + 16);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto addButton = [this, buttons](const QString& caption, void (RotationTimelineWindow::*step)()) {
        auto* button = new QPushButton(caption, this);
        // Push buttons inside a QDialog are auto-default, so Enter could otherwise press one of
        // these.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, step] { moveWindow(step); });
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("<<"), &RotationTimelineWindow::previousYear);
    addButton(QStringLiteral("<"), &RotationTimelineWindow::previousMonth);
    addButton(QStringLiteral("Zoom In"), &RotationTimelineWindow::zoomIn);
    buttons->addStretch();
    buttons->addWidget(dateBox_);
    buttons->addStretch();
    addButton(QStringLiteral("Zoom Out"), &RotationTimelineWindow::zoomOut);
    addButton(QStringLiteral(">"), &RotationTimelineWindow::nextMonth);
    addButton(QStringLiteral(">>"), &RotationTimelineWindow::nextYear);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(area_);
    layout->addLayout(buttons);

    if (!sessionShown) hide();
}

// Defined here, where State is complete, as the unique_ptr needs to delete it.
RotationTimeline::~RotationTimeline() = default;

void RotationTimeline::setRows(const rotation& rot, std::span<const manEditOperation> rows) {
    state_->data = RotationTimelineData::collect(rot, rows);
    area_->update();
}

bool RotationTimeline::timelineShown() { return sessionShown; }

// Changes this widget at once; timelines built later read the choice in their constructor.
void RotationTimeline::setTimelineShown(bool shown) {
    sessionShown = shown;
    setVisible(shown);
}

void RotationTimeline::moveWindow(void (RotationTimelineWindow::*change)()) {
    (window_.*change)();
    area_->update();
}

int RotationTimeline::highlightedRow() const { return state_->highlightedRow; }

QString RotationTimeline::dateText() const { return dateBox_->text(); }

// Finds a button by its exact caption, or returns nullptr when none has it.
QPushButton* RotationTimeline::button(const QString& caption) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

void RotationTimeline::pointerMoved(const RotationTimelineLayout& layout, QPoint at) {
    const QString date = RotationTimelineLayout::dateText(layout.dayAt(at.x()));
    dateBox_->setText(date);
    emit hoveredDate(date);

    const int previous = state_->highlightedRow;
    const int row = layout.rowAt(at);
    // Row 0 means no row. Moving across empty space emits nothing, but leaving row 3 emits (3, 0)
    // so that its highlight can be cleared.
    if (row == 0 && previous == 0) return;
    // Stored before the signal, so a slot that calls highlightedRow() gets the new row.
    state_->highlightedRow = row;
    emit highlightRow(previous, row);
}
