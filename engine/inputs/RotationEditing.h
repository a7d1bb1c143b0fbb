#pragma once
// The management editor's view of a rotation: one row per operation, with the
// initial conditions in row 0, and the spans and marks its timeline draws.

#include <optional>
#include <string>
#include <utility>

class rotationEvent;

// A row type that holds no operation; such rows become no event.
inline constexpr int kNoOperationRow = 99;

struct manEditOperation {
    int month = 1;
    int day = 1;
    int year = 1;
    int type = kNoOperationRow;
    // The display name of the referenced record (not its key).
    std::optional<std::string> name;
    float rowWidth = 0.8f;
    int tillageKind = 2;
    float tillageDepth = 0.1f;
    // A tillage's optional third value and a schedule's end day and year, as
    // the rotation file held them: the editor shows neither, but keeps them.
    int tillageThirdValue = 0;
    int irrigationEndDay = 0;
    int irrigationEndYear = 0;
    int senescenceDay = 0;
    int rowColor = 0;
    float firstFraction = 0;
    float secondFraction = 0;
    int editorValue = 0;
    std::optional<std::string> comment;
    // Burning or shredding shares as a file held them in percent, while the
    // editor shows fractions: written back so as long as they are unchanged.
    std::optional<std::pair<float, float>> sharesAsRead;

    void setName(std::optional<std::string> text) { name = std::move(text); }
};

// A span of the timeline; row is the grid row (array row + 1) of the event that opened it.
struct RotationSpan {
    int startYear = 0;
    int startDay = 0;
    int endYear = 0;
    int endDay = 0;
    int row = 0;
};

struct TimelineMark {
    int type = 0;
    int year = 0;
    int day = 0;
    int row = 0;
};

// The parameters an editor row and a cropland event share, copied by the
// event's type in either direction (tillage, row width and senescence, fractions).
void copyEventValuesToRow(const rotationEvent& event, manEditOperation& row);
void copyRowValuesToEvent(const manEditOperation& row, rotationEvent& event);
