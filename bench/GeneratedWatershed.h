#pragma once
// Watershed projects of any number of hillslopes for the benchmarks that
// measure how the cost grows. A trunk channel runs up from the outlet; at each
// of its junctions a branch leaves to the right or, at the next, to the left:
// a chain of channels with a field on either side, an impoundment in every
// longer branch and a field at the branch's head. Every upstream element is
// placed where the map hangs it on the element it drains into, with the map's
// own integer rounding (as the sample watersheds are written), so that what is
// written is where the map draws it. With a pivot, the last hillslope is a
// sprinkler-irrigated field of its own under a center pivot beside the outlet.

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Format.h"

namespace bench {

namespace generated_watershed {

using Point = std::pair<int, int>;

// The map's rounding: half toward zero, anything beyond it away from zero.
inline int rha(double v) { return v >= 0 ? static_cast<int>(v + 0.4999999) : -static_cast<int>(-v + 0.4999999); }

// The direction in radians as the elements hold it (single precision).
inline double radians(double degrees) {
    return static_cast<float>(static_cast<double>(static_cast<float>(degrees)) * 3.1415926535 / 180);
}

inline Point mid(Point a, Point b) { return {(a.first + b.first) / 2, (a.second + b.second) / 2}; }

using trov::strprintf;

// (relative distance, steepness) pairs as a profile lists them.
inline std::string profilePoints(const std::vector<std::pair<double, double>>& profile) {
    std::string text;
    for (const auto& [d, s] : profile) text += strprintf("%.4g, %.4g ", d, s);
    return text;
}

struct Soil {
    const char* key;
    const char* name;
    const char* file;
};
struct Management {
    const char* key;
    const char* name;
    const char* file;
};

inline constexpr std::array<Soil, 4> kSoils{{{"harrowfield", "Harrowfield silt loam", "harrowfield_silt_loam.sol"},
                                             {"quarry", "Old quarry clay loam", "old_quarry_clay_loam.sol"},
                                             {"brackenmoor", "Brackenmoor sandy loam", "brackenmoor_sandy_loam.sol"},
                                             {"fenwick", "Fenwick loam over till", "fenwick_loam_over_till.sol"}}};
inline constexpr std::array<Management, 4> kManagements{
    {{"cornsoy", "Corn-soybean, chisel and disk, on the contour", "corn-soybean-contour.rot"},
     {"wheat", "Winter wheat-fallow, straw managed, spring forage cut", "wheat-fallow-residue.rot"},
     {"hay", "Alfalfa hay, three years, grazed in the fall", "alfalfa-hay-grazing.rot"},
     {"brome", "Brome pasture, summer grazing by amounts", "brome-pasture.rot"}}};
inline constexpr Management kIrrigated{"irrigated", "Continuous corn, sprinkler irrigated, tile drained",
                                       "continuous-corn-irrigated.rot"};
inline constexpr const char* kClimate = "fernhall_ridge_in.cli";

// One element: a channel ('c'), an impoundment ('i') or a hillslope ('h').
struct Element {
    char kind = 'h';
    std::string name;
    double headX = 0, headY = 0;
    double direction = 0;
    double length = 0;  // a channel's length, an impoundment's or hillslope's height
    double width = 0;   // a channel's width, an impoundment's or hillslope's base
    std::string definition, soil;  // a channel's
    const Soil* fieldSoil = nullptr;  // a hillslope's
    const Management* management = nullptr;
    std::vector<std::pair<double, double>> profile;
    bool outlet = false;
    int onWatershed = 1;
    std::map<std::string, Element*> inputs;

    // ---- a channel ----
    std::pair<double, double> tailWorld() const {
        const double t = radians(direction);
        return {headX + std::cos(t) * length, headY - std::sin(t) * length};
    }
    Point channelHead() const { return {static_cast<int>(headX), static_cast<int>(headY)}; }
    Point channelTail() const {
        const auto [x, y] = tailWorld();
        return {rha(x), rha(y)};
    }
    std::pair<Point, Point> sidePoints() const {
        const double t = radians(direction);
        const Point m = mid(channelHead(), channelTail());
        const int s = rha(10 * std::sin(t)), c = rha(10 * std::cos(t));
        return {{m.first - s, m.second - c}, {m.first + s, m.second + c}};
    }

    // ---- an impoundment ----
    Point pondHead() const { return {rha(headX), rha(headY)}; }
    Point along(double d) const {
        const double t = radians(direction);
        const Point h = pondHead();
        return {h.first + rha(std::cos(t) * d), h.second - rha(std::sin(t) * d)};
    }
    std::pair<Point, Point> corners() const {
        const double t = radians(direction), s = std::sin(t), c = std::cos(t);
        const Point h = pondHead();
        const double l = length, w = width;
        return {{h.first + rha(c * l - s * w / 2), h.second - rha(s * l + c * w / 2)},
                {h.first + rha(c * l + s * w / 2), h.second - rha(s * l - c * w / 2)}};
    }

    // ---- a hillslope: its rectangle, and the outline the map stores for it ----
    std::vector<Point> rectangle() const {
        const int hx = rha(headX), hy = rha(headY);
        const double t = radians(direction), s = std::sin(t), c = std::cos(t);
        const double a = s * width / 2, b = c * width / 2, l = length;
        return {{hx - rha(a), hy - rha(b)},
                {hx + rha(a), hy + rha(b)},
                {hx + rha(c * l + a), hy - rha(s * l - b)},
                {hx + rha(c * l - a), hy - rha(s * l + b)}};
    }
    // The corners in the outline's turning sense, the first one again at the end.
    std::vector<Point> outline() const {
        std::vector<Point> ring = rectangle();
        double area = 0;  // the integral of y dx around the ring, as the outline measures it
        for (size_t i = 0; i < ring.size(); ++i) {
            const auto [x0, y0] = ring[i];
            const auto [x1, y1] = ring[(i + 1) % ring.size()];
            if (x1 == x0) continue;
            const double slope = static_cast<double>(y1 - y0) / (x1 - x0), c = y0 - x0 * slope;
            area += x1 * (x1 * slope / 2 + c) - x0 * (x0 * slope / 2 + c);
        }
        if (area < 0) ring = {ring[0], ring[3], ring[2], ring[1]};
        ring.push_back(ring[0]);
        return ring;
    }

    std::string label() const { return std::string(management->key) + "-" + fieldSoil->key + "_" + name; }
};

// Puts the upstream element where the map hangs it on `down`.
inline void hang(Element& down, const std::string& slot, Element& up) {
    down.inputs[slot] = &up;
    Point at;
    double turn = 0;
    if (down.kind == 'c') {
        const auto [left, right] = down.sidePoints();
        if (slot == "h1" || slot == "i1") {
            at = left;
            turn = 90;
        } else if (slot == "h2" || slot == "i2") {
            at = right;
            turn = -90;
        } else {
            at = down.channelTail();
        }
    } else {
        const auto [left, right] = down.corners();
        at = slot == "c1" ? left : slot == "c2" ? right : slot == "h3" ? down.along(down.length + 10) : down.along(down.length);
    }
    up.headX = at.first;
    up.headY = at.second;
    if (up.kind == 'h') up.direction = down.direction + turn;
}

// ---- writing ----

inline std::string hillslopeProject(const Element& h) {
    const std::string distance = strprintf("%.3f", h.length);
    return "Landuse = 1\nLength = " + distance + "\nProfile {\n   Data {\n" + strprintf("\t%.4f  %.4f\n", 180.0, h.width) +
           strprintf("\t%d  %.4f\n", static_cast<int>(h.profile.size()), h.length) + "\t" + profilePoints(h.profile) +
           "\n   }\n}\nClimate {\n   File = \"" + kClimate + "\"\n}\nSoil {\n   Breaks = 0\n   " + h.fieldSoil->name +
           " {\n      Distance = " + distance + "\n      File = \"" + h.fieldSoil->file + "\"\n   }\n}\nManagement {\n   Breaks = 0\n   " +
           h.management->name + " {\n      Distance = " + distance + "\n      File = \"" + h.management->file +
           "\"\n   }\n}\nRunOptions {\n   Version = 1\n   SoilLossOutputType = 1\n   SoilLossOutputFile = AutoName\n"
           "   PlotFile = AutoName\n   SimulationYears = 10\n   SmallEventByPass = 1\n   Contouring2012 = 0\n}\n";
}

inline std::string hillslopeBlock(const Element& h) {
    std::string text = "   " + h.name + " {\n      File = \"" + h.label() + "\"  {\n" + hillslopeProject(h) + "      }\n" +
                       strprintf("      Head = (%.3f,%.3f)\n", h.headX, h.headY) +
                       strprintf("      Direction = %.3f\n      Angle = 90.000\n", h.direction) +
                       strprintf("      Base = %.3f\n      Height = %.3f\n", h.width, h.length) +
                       strprintf("      OnWatershed = %d\n", h.onWatershed);
    const std::vector<Point> points = h.outline();
    text += strprintf("      Polygon = %3d {\n", static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        text += (i % 5 == 0 ? "            " : " ") +
                strprintf("(%f,%f)", static_cast<double>(points[i].first), static_cast<double>(points[i].second));
        if (i % 5 == 4 || i + 1 == points.size()) text += "\n";
    }
    return text + "      }\n   }\n";
}

inline std::string channelBlock(const Element& c) {
    const auto [tx, ty] = c.tailWorld();
    double aspect = std::fmod(270.0 - c.direction, 360.0);
    if (aspect < 0) aspect += 360;
    return "   " + c.name + " {\n" + strprintf("      Head = (%.3f,%.3f)\n", c.headX, c.headY) +
           strprintf("      Tail = (%.3f,%.3f)\n", tx, ty) + strprintf("      Direction = %.3f\n", c.direction) +
           strprintf("      Length = %.3f\n      Width = %.3f\n", c.length, c.width) + "      Definition = \"" +
           c.definition + "\"\n      Soil = \"" + c.soil + "\"\n      Profile = {\n" +
           strprintf("\t%.4f  %.4f\n", aspect, c.width) +
           strprintf("\t%d  %.4f\n", static_cast<int>(c.profile.size()), c.length) + "\t" + profilePoints(c.profile) +
           "\n      }\n      Outlet = " + (c.outlet ? "true" : "false") + "\n   }\n";
}

inline std::string impoundmentBlock(const Element& m) {
    const double t = radians(m.direction);
    return "   " + m.name + " {\n" + strprintf("      Head = (%.3f,%.3f)\n", m.headX, m.headY) +
           strprintf("      Tail = (%.3f,%.3f)\n", m.headX + std::cos(t) * m.length, m.headY - std::sin(t) * m.length) +
           strprintf("      Height = %.3f\n      Base = %.3f\n", m.length, m.width) +
           strprintf("      Direction = %.3f\n", m.direction) + "      Definition = \"" + m.definition + "\"\n   }\n";
}

inline std::string pivotBlock(double x, double y) {
    return "Irrigation {\n   Radius = 80.000000\n" + strprintf("   Pivot = %f,%f\n", x, y) +
           "   Time = 43.000000\n   Capacity = 8.000000\n   On = 5/1/1 - 9/30/1\n"
           "   Sprinkler = \"Spray, fixed plate 6 mm\"\n   Spans = 2\n   SpanLengths = 40.0, 40.0 \n"
           "   NozzleSpacings = 2.5, 3.0 \n   PipeDiameters = 0.2, 0.2 \n   NozzleElevations = 1.5, 1.5 \n"
           "   Pressures = 140, 160 \n   ComputePressure = 1\n   CenterPressure = 210.000000\n}\n";
}

// The nodes upstream first, the order in which the network is written.
inline void walk(Element& node, std::vector<Element*>& order) {
    for (const char* slot : {"i2", "c2", "c3", "i3", "c1", "i1"}) {
        const auto it = node.inputs.find(slot);
        if (it != node.inputs.end() && it->second->kind != 'h') walk(*it->second, order);
    }
    order.push_back(&node);
}

// ---- the layout ----

constexpr double kTrunkLength = 80;     // between two junctions of the trunk
constexpr double kBranchLength = 120;   // a branch channel
constexpr double kFieldBase = 100;      // a branch field along its channel
constexpr double kFieldHeight = 60;     // and down its slope
constexpr int kLongestBranch = 6;       // channels: 13 fields with the one at the head
constexpr int kImpoundmentAfter = 3;    // the channel of a branch whose tail holds the impoundment

class Layout {
public:
    Layout(int hillslopes, bool pivot) : pivot_(pivot) {
        int remaining = hillslopes - (pivot ? 1 : 0);
        std::vector<int> branches;
        while (remaining > 0) {
            int r = std::min(remaining, 2 * kLongestBranch + 1);
            if (remaining - r == 1) --r;  // a single field left over would make a branch of no channel
            branches.push_back(r);
            remaining -= r;
        }
        const double x0 = 930, y0 = static_cast<double>(branches.size()) * kTrunkLength + 200;
        size_ = {static_cast<int>(x0) + 900, static_cast<int>(y0) + 220};
        Element* trunk = &channel("ERODED", "harrowfield_silt_loam.sol", 90, kTrunkLength, 2.5);
        trunk->headX = x0;
        trunk->headY = y0;
        trunk->outlet = true;
        outlet_ = trunk;
        for (size_t b = 0; b < branches.size(); ++b) {
            if (b > 0) {
                Element& next = channel("ERODED", "harrowfield_silt_loam.sol", 90, kTrunkLength, 2.5);
                hang(*trunk, "c1", next);
                trunk = &next;
            }
            addBranch(*trunk, b % 2 == 0 ? 0.0 : 180.0, branches[b]);
        }
        if (pivot) {
            Element& f = field(kIrrigated, 140, 140);
            f.onWatershed = 0;
            f.headX = x0 - 250;
            f.headY = y0 + 160;
            f.direction = 90;
            pivotAt_ = {x0 - 270, y0 + 90};
        }
    }

    std::string text(const std::string& name) {
        std::vector<Element*> nodes;
        walk(*outlet_, nodes);
        std::string t = "#\n# Watershed project file modified: Tue Dec 15 06:40:00 AM 2026\n#\nVersion = 99.1\nName = " + name +
                        "\nComments {\nGenerated watershed of " + std::to_string(hillslopes_.size()) +
                        " hillslopes for the benchmarks.\n}\nClimate {\n   File = \"" + kClimate + "\"\n}\n" +
                        strprintf("Size = (%d,%d)\n", size_.first, size_.second) +
                        "Units = Meters\nOrientation = 0.000000\nScale = 1.000000\nColor = 15790320\n";
        t += "Channels {\n   Number = " + std::to_string(channels_.size()) + "\n";
        for (const Element& c : channels_) t += channelBlock(c);
        t += "}\nImpoundments {\n   Number = " + std::to_string(impoundments_.size()) + "\n";
        for (const Element& m : impoundments_) t += impoundmentBlock(m);
        t += "}\nHillslopes {\n   Number = " + std::to_string(hillslopes_.size()) + "\n";
        for (const Element& h : hillslopes_) t += hillslopeBlock(h);
        t += "}\nNetwork {\n";
        for (const Element* n : nodes) {
            std::string names[9];
            static const char* const kSlots[9] = {"h1", "h2", "h3", "c1", "c2", "c3", "i1", "i2", "i3"};
            for (int i = 0; i < 9; ++i) {
                const auto it = n->inputs.find(kSlots[i]);
                names[i] = it == n->inputs.end() ? "0" : it->second->name;
            }
            t += "   " + n->name + " (" + names[0] + ", " + names[1] + ", " + names[2] + ",   " + names[3] + ", " +
                 names[4] + ", " + names[5] + ",   " + names[6] + ", " + names[7] + ", " + names[8] + ")\n";
        }
        t += "}\n";
        if (pivot_) t += pivotBlock(pivotAt_.first, pivotAt_.second);
        return t + "RunOptions {\n   SummaryFile = AutoName\n   SoilLossOutputType = 1\n   SoilLossOutputFile = AutoName\n"
                   "   PlotFile = AutoName\n   FinalSummaryFile = AutoName\n   SimulationYears = 10\n   CalcMethod = 1\n"
                   "   LenWidthRatio = 0.000000\n   ChanOutputType = 0\n   ChanBaseCoef = 0\n   ChanTimeStep = 10\n"
                   "   ChanErodFlag = 0\n}\n";
    }

private:
    Element& channel(const char* definition, const char* soil, double direction, double length, double width) {
        Element& c = channels_.emplace_back();
        c.kind = 'c';
        c.name = "C" + std::to_string(channels_.size());
        c.definition = definition;
        c.soil = soil;
        c.direction = direction;
        c.length = length;
        c.width = width;
        c.profile = {{0, 0.015}, {1, 0.02}};
        return c;
    }

    Element& field(const Management& management, double base, double height) {
        static const std::vector<std::pair<double, double>> kProfiles[] = {
            {{0, 0.02}, {0.5, 0.04}, {1, 0.06}}, {{0, 0.01}, {0.25, 0.03}, {0.75, 0.08}, {1, 0.12}},
            {{0, 0.12}, {0.5, 0.06}, {1, 0.02}}, {{0, 0.08}, {1, 0.14}}};
        const size_t n = hillslopes_.size();
        Element& h = hillslopes_.emplace_back();
        h.kind = 'h';
        h.name = "H" + std::to_string(n + 1);
        h.fieldSoil = &kSoils[n % kSoils.size()];
        h.management = &management;
        h.profile = kProfiles[(n / 2) % 4];
        h.width = base;
        h.length = height;
        return h;
    }
    Element& field() { return field(kManagements[(hillslopes_.size() / 3) % kManagements.size()], kFieldBase, kFieldHeight); }

    // A branch of `fields` fields hung at the tail of the trunk channel.
    void addBranch(Element& junction, double direction, int fields) {
        static const char* kDefinitions[] = {"GRASSWW", "SODNRM", "WATERWAY"};
        const int channels = fields / 2;
        Element* down = &junction;
        std::string slot = "c2";
        for (int i = 1; i <= channels; ++i) {
            Element& c = channel(kDefinitions[i % 3], i % 2 ? "old_quarry_clay_loam.sol" : "harrowfield_silt_loam.sol",
                                 direction, kBranchLength, 2.0);
            hang(*down, slot, c);
            hang(c, "h1", field());
            hang(c, "h2", field());
            down = &c;
            slot = "c1";
            if (i == kImpoundmentAfter && channels > kImpoundmentAfter) {
                Element& m = impoundments_.emplace_back();
                m.kind = 'i';
                m.name = "I" + std::to_string(impoundments_.size());
                m.direction = direction;
                m.length = 30;
                m.width = 20;
                m.definition = "SEDB2";
                hang(c, "i3", m);
                down = &m;
            }
        }
        if (fields % 2) hang(*down, "h3", field());
    }

    bool pivot_;
    std::pair<int, int> size_;
    std::pair<double, double> pivotAt_;
    std::deque<Element> channels_, impoundments_, hillslopes_;
    Element* outlet_ = nullptr;
};

}  // namespace generated_watershed

// The project text of a generated watershed of that many hillslopes.
inline std::string generatedWatershed(const std::string& name, int hillslopes, bool pivot) {
    return generated_watershed::Layout(hillslopes, pivot).text(name);
}

}  // namespace bench
