#pragma once
// A county of a state: its name, its record's key and its outline rings.

#include <QPainter>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "stapick/CMapPolygon.h"

class CMapUSCounty {
public:
    CMapUSCounty(std::string name, std::string key, std::span<const float> pairs, const stapick::MapScale* view);

    // One outline per ring: a ring ends at the point that repeats its first
    // point; points after the last such repetition form one more ring.
    bool setOutlines(std::span<const float> pairs, const stapick::MapScale* view);
    void clearOutlines() { outlines_.clear(); }
    void drawOutlines(QPainter& painter, bool highlight);
    void rescale();
    bool containsPoint(int x, int y) const;

    const std::string& name() const { return name_; }
    const std::string& key() const { return key_; }
    const std::vector<std::unique_ptr<CMapPolygon>>& outlines() const { return outlines_; }

private:
    std::string name_;
    std::string key_;
    std::vector<std::unique_ptr<CMapPolygon>> outlines_;
};
