#pragma once
// Where the hillslope form puts its controls for a client size: the button
// row at the bottom, the drawing frame, the summary grid over the drawing and,
// with the input selections shown, the side panel and the two section grids
// below the drawing.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

struct HillslopeFormInputs {
    QSize client;                 // W by H
    int lowerPanelHeight = 150;   // P
    bool inputSelections = false;
    bool showSummaryGrid = false;
    QSize summaryGridSize;        // the grid's own size (columns and rows plus 2 pixels each)
    bool gridsBuilt = false;      // without grids only the buttons are placed
    // Sizes of the row's controls, left to right: Soil Loss Graph, Graphical
    // Output, Return Periods, Text Output, Run Options, Run, exaggeration.
    std::array<QSize, 7> rowSizes{};
};

struct HillslopeFormLayout {
    static constexpr int kGap = 10;
    static constexpr int kSidePanelWidth = 225;

    std::array<QPoint, 7> rowPositions{};
    bool placed = false;  // the rest below is set
    QRect drawingFrame;
    std::optional<QRect> summaryGrid;  // nothing: hidden
    // Shown only with the input selections.
    std::optional<QRect> sidePanel;
    std::optional<QRect> managementGrid;
    std::optional<QRect> soilGrid;
};

HillslopeFormLayout layoutHillslopeForm(const HillslopeFormInputs& in);
