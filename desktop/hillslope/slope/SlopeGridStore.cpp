/*
 * Moves the grid's rows and the details into the editor's copy of a slope, with lengths turned
 * into metres. addRows does the reading both for the final store and for the switch between
 * segments and points; given the notes of shown texts, it prefers a noted value to the parsed
 * text, so an untouched cell keeps its full precision. Storing points does not clear the segments
 * here; that is left to dropSegments.
 */
#include "desktop/hillslope/slope/SlopeGridStore.h"

#include <array>

#include "desktop/hillslope/slope/SlopeGridChecks.h"
#include "desktop/hillslope/fields/ShownValues.h"
#include "engine/inputs/Slope.h"

namespace slope_edit {

namespace {

// Adds each row holding two numbers as a segment or a point, in metres.
void addRows(const GridRows& rows, int count, GridMode as, bool metric, slope& s, const ShownValues* shown) {
    for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i) {
        const GridRow& row = rows[static_cast<std::size_t>(i)];
        const auto distance = readNumber(row.distance);
        const auto steepness = readNumber(row.steepness);
        // keepRowsBeforeSwitch passes the whole grid, so blank and half-filled rows do arrive here
        // and are left out.
        if (!distance || !steepness) continue;
        auto metres = static_cast<float>(toMetres(*distance, metric));
        auto percent = static_cast<float>(*steepness);
        if (shown) {
            metres = shown->storedOr(ShownDistance, !metric, row.distance, metres);
            percent = shown->storedOr(ShownSteepness, false, row.steepness, percent);
        }
        if (as == GridMode::Segments)
            s.addSegment(metres, percent);
        else
            s.addPoint(metres, percent);
    }
}

}  // namespace

DetailsValues detailsOf(const slope& s, bool metric) {
    DetailsValues d;
    // Takes the number that comes with each shape. DetailsValues has no place for it, and
    // storeRows passes 0 instead.
    float value = 0;
    s.getTopShape(d.topShape, value);
    s.getBottomShape(d.bottomShape, value);
    d.transition = s.getTransitionPercent();
    d.aspect = s.getAspect();
    d.width = static_cast<float>(toDisplayLength(s.getWidth(), metric));
    d.widthAsRead = s.getWidth();
    d.author = s.getAuthor().value_or("");
    d.comment = s.getComment().value_or("");
    return d;
}

void storeRows(const GridRows& rows, GridMode mode, bool metric, const DetailsValues& details, slope& copy,
               const ShownValues* shown) {
    const int used = rowsInUse(rows);
    if (mode == GridMode::Segments) {
        copy.clearSegments();
        addRows(rows, used, GridMode::Segments, metric, copy, shown);
        copy.setTransition(details.transition);
        copy.setTopShape(details.topShape, 0);
        copy.setBottomShape(details.bottomShape, 0);
        // Comes after the segments, the transition and both shapes are in the copy, so the points
        // are built from the new state and not the old one.
        copy.buildPointsFromSegments();
    } else {
        copy.clearPoints();
        addRows(rows, used, GridMode::Points, metric, copy, shown);
    }
    copy.setAspect(details.aspect);
    // An untouched width goes back in metres as it was read, without a round trip through feet;
    // otherwise the typed width is converted.
    copy.setWidth(details.widthAsRead.value_or(static_cast<float>(toMetres(details.width, metric))));
    copy.setAuthor(details.author);
    copy.setComment(details.comment);
}

void keepRowsBeforeSwitch(const GridRows& rows, GridMode shownMode, bool metric, slope& copy,
                          const ShownValues* shown) {
    if (shownMode == GridMode::Points)
        copy.clearPoints();
    else
        copy.clearSegments();
    addRows(rows, static_cast<int>(rows.size()), shownMode, metric, copy, shown);
}

void dropSegments(slope& s) {
    // The points are copied out before anything is cleared, since they are the only data put back
    // afterwards.
    std::array<float, slope::kMaxPoints> distances{}, steepnesses{};
    const int count = s.getPointsPercent(distances, steepnesses);
    // Clearing the segments clears the length; the points give it back.
    s.clearSegments();
    s.clearPoints();
    for (int i = 0; i < count && i < slope::kMaxPoints; ++i)
        s.addPoint(distances[static_cast<std::size_t>(i)], steepnesses[static_cast<std::size_t>(i)]);
    s.computeElevations();
}

}  // namespace slope_edit
