#pragma once
// What the three kinds of watershed element share: names of a letter and a
// number, the two ends of a channel or impoundment on the map, and the two
// results the watershed summary gives each of them.

#include <string_view>

// The number after the first character of an element name ("%d"); 0 without one.
int elementNumberOf(std::string_view name);

inline constexpr float kDegreesToRadians = 3.1415926535f / 180.0f;

// Head and tail on the map, in metres.
class MapSegment {
public:
    void getHead(float& x, float& y) const {
        x = headX_;
        y = headY_;
    }
    void getTail(float& x, float& y) const {
        x = tailX_;
        y = tailY_;
    }
    void setHead(float x, float y) {
        headX_ = x;
        headY_ = y;
    }
    void setTail(float x, float y) {
        tailX_ = x;
        tailY_ = y;
    }

private:
    float headX_ = 0, headY_ = 0, tailX_ = 0, tailY_ = 0;
};

// Discharge volume (m3 per year) and sediment yield (tonnes per year), metric as read.
struct FlowResults {
    float dischargeVolume = 0;
    float sedimentYield = 0;
    // A summary line "%s %d %f %f"; a value the line does not give keeps its old one.
    void readSummaryLine(std::string_view line);
    // In cubic feet and short tons when not metric.
    float discharge(bool metric) const;
    float sediment(bool metric) const;
};
