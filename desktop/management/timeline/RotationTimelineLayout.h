#pragma once
// Where the rotation timeline draws what, for a window of months on a band:
// labels, ticks, crop-cycle and contouring bars and operation icons, with the
// grid row each bar and icon stands for. Rebuilt for every paint; the pointer
// is tested against the same rectangles the painting uses.

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "desktop/management/timeline/RotationTimelineWindow.h"
#include "engine/inputs/RotationEditing.h"

class rotation;

enum class RotationTimelineIcon { Tillage, Planting, Harvest, Cutting, ResidueAddition, ResidueRemoval, Grazing };

// What the band shows of a rotation, as the rotation collects it from the editor's rows.
struct RotationTimelineData {
    std::vector<RotationSpan> cropCycles;
    std::vector<TimelineMark> marks;
    std::vector<RotationSpan> contours;

    static RotationTimelineData collect(const rotation& rot, std::span<const manEditOperation> rows);
};

class RotationTimelineLayout {
public:
    static constexpr int kIconSize = 16;

    struct Label {
        QString text;
        QPoint at;  // top left of the text
    };
    struct Tick {
        int x = 0;
        int top = 0;
        int bottom = 0;
        bool quarter = false;  // black quarter-month tick, else a red month or label tick
    };
    struct Bar {
        QRect rect;
        int row = 0;
    };
    struct Icon {
        RotationTimelineIcon kind{};
        QRect rect;
        int row = 0;
    };

    // band: the drawing area (left, top, right of the band; its width sets the tick spacing).
    RotationTimelineLayout(const RotationTimelineWindow& window, const QRect& band, const RotationTimelineData& data);

    const std::vector<Label>& labels() const { return labels_; }
    const std::vector<Tick>& ticks() const { return ticks_; }
    const std::vector<Bar>& cropCycles() const { return cropCycles_; }
    const std::vector<Icon>& icons() const { return icons_; }
    const std::vector<Bar>& contours() const { return contours_; }

    // The grid row of the first bar or icon under the point: crop cycles, then
    // icons, then contouring; 0 for none.
    int rowAt(QPoint point) const;
    // The day number under x, and its date "month/day/year".
    int dayAt(int x) const;
    static QString dateText(int dayNumber);
    // The band position of a day number (unclamped).
    int xOf(int dayNumber) const;

    // The icon a mark's operation type draws and its offset below the band's top.
    struct IconPlace {
        RotationTimelineIcon kind;
        int offset;
    };
    static std::optional<IconPlace> iconFor(int type);

private:
    void layOutMonthLabels();
    void layOutYearLabels();
    void layOutSpans(const std::vector<RotationSpan>& spans, int top, std::vector<Bar>& bars) const;
    void layOutIcons(const std::vector<TimelineMark>& marks);

    RotationTimelineWindow window_;
    int left_, top_, right_;
    std::vector<Label> labels_;
    std::vector<Tick> ticks_;
    std::vector<Bar> cropCycles_;
    std::vector<Icon> icons_;
    std::vector<Bar> contours_;
};
