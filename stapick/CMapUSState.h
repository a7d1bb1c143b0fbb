#pragma once
// A state of the picker's map: its code, the key of its county records, its
// outline rings, its counties and its climate stations (all owned).

#include <QImage>
#include <QPainter>
#include <QRect>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "stapick/CMapPoint.h"
#include "stapick/CMapPolygon.h"
#include "stapick/CMapUSCounty.h"

struct StateExtent {
    QRect mapUnits;
    float east = 0, west = 0, north = 0, south = 0;
};

class CMapUSState {
public:
    CMapUSState(std::string code, std::string countyKey) : code_(std::move(code)), countyKey_(std::move(countyKey)) {}

    // The new station is appended to the state and, when given, to the list.
    bool addStation(float latitude, float longitude, int number, const std::string& text,
                    std::vector<CClimateStation*>* all, const stapick::MapScale* view);
    bool addOutlinePairs(std::span<const float> pairs, int kind, const stapick::MapScale* view);
    bool addCountyPairs(const std::string& name, const std::string& key, std::span<const float> pairs,
                        const stapick::MapScale* view);

    void drawOutlines(QPainter& painter, bool highlight);
    void drawCounties(QPainter& painter, bool highlight);
    // The symbol (10 by 16) on every station, its first row at the station's
    // lower edge; candidates inverted, the selected one ringed.
    void drawStations(QPainter& painter, const QImage& symbol);
    // The station whose symbol box holds the map point: its degrees and its
    // text with "--" and the number in six digits.
    bool findStationAt(int x, int y, float* longitude, float* latitude, std::string* text) const;
    // Whether the point lies in the state; the name of the county holding it.
    bool hitTest(int x, int y, std::string* countyName) const;
    StateExtent getExtent(bool mapUnits) const;
    bool isVisible(const QPainter& painter) const;
    void rescale();

    const std::string& code() const { return code_; }
    const std::string& countyKey() const { return countyKey_; }
    const std::vector<std::unique_ptr<CMapPolygon>>& outlines() const { return outlines_; }
    const std::vector<std::unique_ptr<CMapUSCounty>>& counties() const { return counties_; }
    const std::vector<std::unique_ptr<CClimateStation>>& stations() const { return stations_; }

private:
    std::string code_;
    std::string countyKey_;
    std::vector<std::unique_ptr<CMapPolygon>> outlines_;
    std::vector<std::unique_ptr<CMapUSCounty>> counties_;
    std::vector<std::unique_ptr<CClimateStation>> stations_;
};
