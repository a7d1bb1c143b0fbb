/*
 * Splits a county's flat list of longitude and latitude pairs into rings, each kept as its own
 * CMapPolygon, and passes drawing, rescaling and hit tests on to them.
 */
#include "stapick/CMapUSCounty.h"

CMapUSCounty::CMapUSCounty(std::string name, std::string key, std::span<const float> pairs,
                           const stapick::MapScale* view)
    : name_(std::move(name)), key_(std::move(key)) {
    setOutlines(pairs, view);
}

bool CMapUSCounty::setOutlines(std::span<const float> pairs, const stapick::MapScale* view) {
    clearOutlines();
    std::vector<float> lon, lat;
    auto finish = [&] {
        if (!lon.empty()) outlines_.push_back(std::make_unique<CMapPolygon>(lon, lat, CMapPolygon::kCounty, view));
        lon.clear();
        lat.clear();
    };
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const float x = pairs[i], y = pairs[i + 1];
        // The closing point is not stored, since CMapPolygon closes the ring itself: A B C A D E F
        // D gives the rings A B C and D E F.
        if (!lon.empty() && x == lon.front() && y == lat.front()) {
            finish();
            continue;
        }
        lon.push_back(x);
        lat.push_back(y);
    }
    finish();
    return true;
}

void CMapUSCounty::drawOutlines(QPainter& painter, bool highlight) {
    for (auto& o : outlines_) o->draw(painter, highlight);
}

void CMapUSCounty::rescale() {
    for (auto& o : outlines_) o->rescale();
}

// One ring is enough, so a ring lying inside another does not cut a hole.
bool CMapUSCounty::containsPoint(int x, int y) const {
    for (const auto& o : outlines_)
        if (o->containsPoint(x, y)) return true;
    return false;
}
