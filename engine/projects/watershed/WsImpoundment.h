#pragma once
// One impoundment (a pond or basin with outlet structures) of a watershed: its
// place on the map, the impoundment definition record it uses, its position in
// the last impoundment input written, and its results of the last run.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/projects/watershed/WsElement.h"

class ImpoundRecord;
class ProjectNet;

class WsImpoundment : public MapSegment {
public:
    enum Code { kDischargeVolume = 11, kSedimentYield = 12 };

    WsImpoundment(ProjectNet& owner, std::string_view name);

    WsImpoundment* next() const { return next_; }
    ProjectNet& owner() const { return *owner_; }
    const std::string& name() const { return name_; }
    // The number after the first character of the name.
    int number() const;
    // The impoundment's place in the last impoundment input written, by which the
    // run's summary lists it; the number of the name until then.
    int displayNumber() const { return displayNumber_; }
    void setDisplayNumber(int n) { displayNumber_ = n; }
    // The label "I%d" the user sees: the number of the element's name, which a
    // run leaves as the file has it.
    std::string displayLabel() const;
    void renumber(int n);

    void setPosition(float x, float y) { setHead(x, y); }
    void setPosition2(float x, float y) { setTail(x, y); }
    float height() const { return height_; }
    float base() const { return base_; }
    void setHeight(float h) { height_ = h; }
    void setBase(float b) { base_ = b; }
    float direction() const { return direction_; }
    float directionRadians() const;
    void setDirection(float degrees) { direction_ = degrees; }

    // The key of its impoundment definition record.
    const std::string& definition() const { return definitionKey_; }
    void setDefinition(std::string_view key) { definitionKey_ = std::string(key); }
    // Takes the key of the record of that name; an unknown name changes nothing.
    void setDefinitionKey(std::string_view definitionName);
    // The name of the record with that key, or nothing.
    static std::optional<std::string> definitionName(std::string_view key);
    // The definition record, or null when the database or the record is missing.
    ImpoundRecord* definitionRecord() const;
    // The record's block of the impoundment input; nothing without a record.
    void writeDefinition(std::ostream& out) const;

    // The impoundment's line of the watershed summary: "%s %d %f %f".
    void readSummaryLine(std::string_view line);
    float summaryValue(int code, bool metric) const;
    float resultValue(int code, bool metric) const { return summaryValue(code, metric); }
    float dischargeVolume() const { return results_.dischargeVolume; }
    float sedimentYield() const { return results_.sedimentYield; }
    // ---- watershed run support ----
    void clearResults() { results_ = {}; }
    // ---- end of watershed run support ----

private:
    friend class ProjectNet;
    WsImpoundment* next_ = nullptr;
    std::string name_;
    ProjectNet* owner_;
    std::string definitionKey_;
    float height_ = 0, base_ = 0;
    float direction_ = 0;
    FlowResults results_;
    int displayNumber_ = 0;
};
