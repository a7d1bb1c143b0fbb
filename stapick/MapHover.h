#pragma once
// The text of the hover box for a map point: the position, then the station
// under the pointer, or the state (and county) that holds it.

#include <QPoint>

#include <string>

#include "stapick/CStapickDoc.h"

struct HoverResult {
    std::string text;
    bool onStation = false;
};

// The state that holds the point becomes the current state code.
HoverResult hoverText(const CStapickDoc& doc, QPoint map, float scale, bool showStations, bool showCounties,
                      std::string& currentState);
