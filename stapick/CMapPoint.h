#pragma once
// A corner of the picker's map and a climate station: degrees kept beside the
// map units of the view's current scale.

#include <memory>
#include <string>

#include "desktop/map/outline/CHillVertex.h"
#include "stapick/MapGeometry.h"

class CMapPoint : public CHillVertex {
public:
    CMapPoint() = default;
    CMapPoint(float lon, float lat) : longitude(lon), latitude(lat) {}
    std::unique_ptr<CHillVertex> clone() const override { return std::make_unique<CMapPoint>(*this); }
    // Map units from the degrees at the scale.
    void place(float scale) { setPoint(stapick::mapUnitX(longitude, scale), stapick::mapUnitY(latitude, scale)); }

    float longitude = 0.0f;
    float latitude = 0.0f;
};

class CClimateStation : public CMapPoint {
public:
    CClimateStation(float lat, float lon, int number, std::string text, const stapick::MapScale* view)
        : CMapPoint(lon, lat), number_(number), text_(std::move(text)), view_(view) {
        rescale();
    }
    std::unique_ptr<CHillVertex> clone() const override { return std::make_unique<CClimateStation>(*this); }
    void rescale() {
        if (view_) place(view_->value());
    }
    int number() const { return number_; }
    const std::string& text() const { return text_; }
    // The station's state: the last two characters of its text.
    std::string stateCode() const { return text_.size() >= 2 ? text_.substr(text_.size() - 2) : text_; }

    bool candidate = false;
    bool selected = false;

private:
    int number_;
    std::string text_;
    const stapick::MapScale* view_;
};
