/*
 * Composes the hover text by asking the document's states in list order and stopping at the first
 * that has a station or an area at the point.
 */
#include "stapick/MapHover.h"

#include "platform/core/Format.h"

HoverResult hoverText(const CStapickDoc& doc, QPoint map, float scale, bool showStations, bool showCounties,
                      std::string& currentState) {
    HoverResult r;
    // Longitude comes first: map point (545, -105) at scale 1 reads " -75.500,43.000".
    r.text = trov::strprintf(" %.3f,%.3f", static_cast<double>(stapick::longitudeOf(map.x(), scale)),
                             static_cast<double>(stapick::latitudeOf(map.y(), scale)));
    for (const auto& state : doc.stateList()) {
        float lon = 0, lat = 0;
        std::string station;
        // Tested before the state's own area, so a station wins over the ground it stands on. It
        // replaces the position text and leaves currentState as it was.
        if (showStations && state->findStationAt(map.x(), map.y(), &lon, &lat, &station)) {
            r.text = trov::strprintf(" CLIMATE STATION\n %.3f,%.3f\n %s", static_cast<double>(lon),
                                     static_cast<double>(lat), station.c_str());
            r.onStation = true;
            break;
        }
        std::string county;
        if (state->hitTest(map.x(), map.y(), &county)) {
            if (showCounties && !county.empty())
                r.text += "\n " + county + ", " + state->code();
            else
                r.text += ", " + state->code();
            currentState = state->code();
            break;
        }
    }
    return r;
}
