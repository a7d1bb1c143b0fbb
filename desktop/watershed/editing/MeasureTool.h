#pragma once
// Measuring distances and areas with clicks, and scaling the map from two
// clicks: the measure's state lives in the map's state, this tool turns the
// mouse into it. The rubber line follows the cursor with the length in the
// status text; a double click ends a measure with the box of its totals, the
// second scale click asks for the true distance.

#include <QPoint>

class EditContext;

class MeasureTool {
public:
    explicit MeasureTool(EditContext& context) : context_(context) {}

    // Measure Distances on or off.
    void toggle();
    // Scale Map: waits for the first of two clicks.
    void scaleMap();

    // Measure mode or the first scale click pending: the cross cursor.
    bool waitsForPoint() const;
    // A move that only waits for the first point goes no further.
    bool swallowsMove();
    // The rubber line follows the cursor.
    bool drawing() const;
    void moveRubber(QPoint p);
    // A plain click fixes a point, starts the line or takes the second scale
    // point; false when it was not the tool's.
    bool press(QPoint p, bool plain);
    // The measure ends with the box of its totals.
    void finish(QPoint p);

private:
    void secondScalePoint(QPoint p);
    // The frame's Measure button follows the mode when a click, not the command, ends it.
    void showState() const;

    EditContext& context_;
};
