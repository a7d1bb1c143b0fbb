/*
 * Runs two click sequences over one shared Measuring state: measuring a polyline and setting the
 * map's scale from two points. For a measure, toggle sets mode, the first press sets active,
 * further presses fix corners and finish reports the length. For the scale, scaleMap arms the
 * first point, the first press arms the second, and the next press opens the length dialog. Both
 * hold the mouse capture from their first point until they end.
 */
#include "desktop/watershed/editing/MeasureTool.h"

#include <QAction>

#include <cmath>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/Units.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "platform/core/Reporter.h"

namespace {
constexpr float kLongestScale = 10000;

// The dialog shows six digits, in feet when the display is English: OK on the length as
// shown gives it back only to within that rounding, which is no new scale.
bool sameScaleLength(float wanted, float measured) {
    // The tolerance is relative. A measured 1234.567 allows about 0.0123, so the shown 1234.57
    // counts as unchanged, while 1234.6 is a new scale.
    return std::fabs(wanted - measured) <= 1e-5f * std::fabs(measured);
}
}  // namespace

void MeasureTool::toggle() {
    WatershedMapState::Measuring& m = context_.state().measuring();
    if (m.mode) {
        m.mode = m.active = false;
        context_.setCaptured(false);
        // The flags are already cleared, so this update takes an unfinished line off the map.
        context_.updateOverlay();
    } else {
        m.mode = true;
    }
    m.measure.reset();
    showState();
}

void MeasureTool::showState() const {
    // The entry is null when the window has no frame. Setting the tick from the state keeps it
    // right when a measure ends by finish rather than by the menu.
    if (QAction* entry = context_.view().frameEntry(cmd::Measure))
        if (entry->isCheckable()) entry->setChecked(context_.state().measuring().mode);
}

bool MeasureTool::waitsForPoint() const {
    const WatershedMapState::Measuring& m = context_.state().measuring();
    return m.scaleFirstPending || m.mode;
}

bool MeasureTool::swallowsMove() {
    const WatershedMapState::Measuring& m = context_.state().measuring();
    // Before the first point there is no line to draw, so the move is taken here and only the hint
    // is shown.
    if (m.mode && !m.active) {
        context_.setStatus("left click to begin measure");
        return true;
    }
    return m.scaleFirstPending && !m.scaleSecondPending;
}

bool MeasureTool::drawing() const { return context_.state().measuring().drawing(); }

bool MeasureTool::press(QPoint p, bool plain) {
    if (!plain) return false;
    WatershedMapState& state = context_.state();
    WatershedMapState::Measuring& m = state.measuring();
    if (m.active) {
        // The moving end is brought to the click first, so the corner is fixed there and not at
        // the last mouse move.
        m.measure.moveTo(p, state.transform(), context_.view().isMetric());
        m.measure.fix(state.transform());
        context_.setCursor(m.measure.closesAt(p) ? Qt::SizeAllCursor : Qt::CrossCursor);
        return true;
    }
    // Tested before the start of a line below; otherwise the second click would begin the line
    // again.
    if (m.scaleSecondPending) {
        secondScalePoint(p);
        return true;
    }
    context_.setCaptured(true);
    // The rubber line takes the place of the label.
    context_.clearHoverLabel();
    if (m.scaleFirstPending)
        m.scaleSecondPending = true;
    else
        m.active = true;
    m.measure.begin(p);
    return true;
}

void MeasureTool::moveRubber(QPoint p) {
    WatershedMapState& state = context_.state();
    WatershedMapState::Measuring& m = state.measuring();
    const std::string text = m.measure.moveTo(p, state.transform(), context_.view().isMetric());
    // The closing cursor belongs to a measure only; a scale line keeps the cross even when the
    // cursor returns to its start.
    context_.setCursor(m.active && m.measure.closesAt(p) ? Qt::SizeAllCursor : Qt::CrossCursor);
    context_.setStatus(text);
    context_.updateOverlay();
}

void MeasureTool::finish(QPoint p) {
    WatershedMapState& state = context_.state();
    WatershedMapState::Measuring& m = state.measuring();
    context_.setCaptured(false);
    // The state is ended before the message box opens, so the tool is already idle while it shows.
    m.mode = m.active = false;
    const std::string text = m.measure.finish(p, state.metresPerPixel(), context_.view().isMetric());
    showState();
    trov::showInfoBox("Distance Measure", text);
    context_.repaint();
    context_.setStatus("");
}

void MeasureTool::scaleMap() {
    // Only arms the tool; the capture and the line start with the first press.
    context_.state().measuring().scaleFirstPending = true;
    context_.setStatus(EditContext::kFirstPoint);
    trov::showInfoBox("Set Distance Scale", "Click two points on watershed window");
}

void MeasureTool::secondScalePoint(QPoint p) {
    WatershedMapState& state = context_.state();
    WatershedMapState::Measuring& m = state.measuring();
    MapEditWindow& view = context_.view();
    context_.setCaptured(false);
    // Cleared before the dialog runs, so the sequence is over whether it is accepted or cancelled.
    m.scaleFirstPending = m.scaleSecondPending = false;
    const float measured = static_cast<float>(
        map_measure::segmentLength(m.measure.previous(), p, state.zoom(), state.metresPerPixel()));
    const bool metric = view.isMetric();
    CSectLenDlg dialog(metric ? 0 : 1, &view.viewWidget());
    dialog.setTitle("Change Distance Scale");
    // Only the displayed value is converted to feet. The length read back is compared with
    // measured and passed on beside it without conversion.
    dialog.setLength(metric ? measured : metersToFeet(measured), kLongestScale, "Limited to 10000m");
    if (dialog.exec() == QDialog::Accepted && !sameScaleLength(dialog.getLength(), measured)) {
        view.rescaleMap(measured, dialog.getLength());
        // The scale is saved with the watershed: closing without saving asks.
        context_.markChanged();
        view.requestRedraw(MapWindow::RedrawAfterEdit);
    }
    context_.setStatus(EditContext::kHelpText);
    // Runs after a cancel too, which removes the line between the two points.
    context_.repaint();
}
