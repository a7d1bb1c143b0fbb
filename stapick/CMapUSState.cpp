/*
 * Holds what the map shows of one state: its outlines, its counties and its climate stations, all
 * owned here. Drawing, hit tests and rescaling walk through these lists, and the tests take points
 * in map units of the current scale. When the scale changes, rescale has to run before the next
 * drawing or test, or the stored positions belong to the old scale.
 */
#include "stapick/CMapUSState.h"

#include <algorithm>

#include "platform/core/Format.h"

bool CMapUSState::addStation(float latitude, float longitude, int number, const std::string& text,
                             std::vector<CClimateStation*>* all, const stapick::MapScale* view) {
    stations_.push_back(std::make_unique<CClimateStation>(latitude, longitude, number, text, view));
    // The shared list gets a plain pointer that does not own the station. It stays good while
    // stations_ grows, because the station itself does not move, but not beyond the life of this
    // state.
    if (all) all->push_back(stations_.back().get());
    return true;
}

bool CMapUSState::addOutlinePairs(std::span<const float> pairs, int kind, const stapick::MapScale* view) {
    auto outline = std::make_unique<CMapPolygon>(pairs, kind, view);
    // A ring without points has no bounds to draw or test.
    if (outline->empty()) return false;
    outlines_.push_back(std::move(outline));
    return true;
}

bool CMapUSState::addCountyPairs(const std::string& name, const std::string& key, std::span<const float> pairs,
                                 const stapick::MapScale* view) {
    counties_.push_back(std::make_unique<CMapUSCounty>(name, key, pairs, view));
    return true;
}

void CMapUSState::drawOutlines(QPainter& painter, bool highlight) {
    for (auto& o : outlines_) o->draw(painter, highlight);
}

void CMapUSState::drawCounties(QPainter& painter, bool highlight) {
    for (auto& c : counties_) c->drawOutlines(painter, highlight);
}

void CMapUSState::drawStations(QPainter& painter, const QImage& symbol) {
    if (symbol.isNull()) return;
    for (const auto& s : stations_) {
        // Through the painter's north-up transform the symbol's first row lies
        // at the box's lower edge.
        const QRect box(s->x - 5, s->y - 8, 10, 16);
        painter.save();
        // Exclusive or with the map below makes a candidate stand out from the ordinary stations.
        if (s->candidate) painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawImage(box, symbol);
        painter.restore();
        // Drawn after restore, so the ring uses the caller's pen and brush; it is twice the
        // symbol's width and height.
        if (s->candidate && s->selected) painter.drawEllipse(QRect(s->x - 10, s->y - 16, 20, 32));
    }
}

bool CMapUSState::findStationAt(int x, int y, float* longitude, float* latitude, std::string* text) const {
    for (const auto& s : stations_) {
        // The same 10 by 16 box as the symbol: a station at x = 100 is hit from 95 to 104. Where
        // boxes overlap, the station added first wins.
        if (x >= s->x - 5 && x < s->x + 5 && y >= s->y - 8 && y < s->y + 8) {
            if (longitude) *longitude = s->longitude;
            if (latitude) *latitude = s->latitude;
            // The number is padded to six digits, so 1234 is appended as "--001234".
            if (text) *text = s->text() + "--" + trov::strprintf("%06d", s->number());
            return true;
        }
    }
    return false;
}

// The result depends on the state outlines alone. The county name is looked up separately and is
// left empty when no county contains the point.
bool CMapUSState::hitTest(int x, int y, std::string* countyName) const {
    if (countyName) {
        countyName->clear();
        for (const auto& c : counties_) {
            if (c->containsPoint(x, y)) {
                *countyName = c->name();
                break;
            }
        }
    }
    return std::ranges::any_of(outlines_, [&](const auto& o) { return o->containsPoint(x, y); });
}

// Fills either the map rectangle or the four degree limits, never both; without outlines the
// defaults are returned.
StateExtent CMapUSState::getExtent(bool mapUnits) const {
    StateExtent e;
    bool first = true;
    for (const auto& o : outlines_) {
        if (mapUnits) {
            const QRect b = o->bounds();
            // The first outline is taken as it is, so the default values do not enter the union.
            e.mapUnits = first ? b : e.mapUnits.united(b);
        } else {
            float w, n, ea, s;
            o->getDegreeBounds(w, n, ea, s);
            e.west = first ? w : std::min(e.west, w);
            e.east = first ? ea : std::max(e.east, ea);
            e.north = first ? n : std::max(e.north, n);
            e.south = first ? s : std::min(e.south, s);
        }
        first = false;
    }
    return e;
}

bool CMapUSState::isVisible(const QPainter& painter) const {
    return std::ranges::any_of(outlines_, [&](const auto& o) { return o->isVisible(painter); });
}

void CMapUSState::rescale() {
    for (auto& c : counties_) c->rescale();
    for (auto& o : outlines_) o->rescale();
    for (auto& s : stations_) s->rescale();
}
