#pragma once
// The flow arrows along a hillslope's head side: small arrows standing off
// the segment every 15 pixels, centred on it, pointing at it (the water runs
// off the hillslope into its channel).

#include <QLine>
#include <QPoint>

#include <vector>

struct FlowArrow {
    QLine shaft;  // from 1.1 x size off the segment to 0.1 x size off it
    QLine barb1, barb2;
};

// At most `count` arrows on the segment; as many as fit with 15 pixels
// between them and a margin when fewer fit. `side` chooses the side they
// stand on (HillslopeRectangle::marksInside puts them inside the hillslope).
std::vector<FlowArrow> flowArrows(QPoint from, QPoint to, bool side, int size, int count);

// The arrows a hillslope asks for: one a whole metre of its profile, twenty at most.
int flowArrowCount(float profileMetres);
