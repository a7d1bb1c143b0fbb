#pragma once
// Impoundment definitions (type code 11): a pond or sediment basin with its
// outlet structures and its stage-area-length table; the database and its record.
// Lengths are kept in metres, areas in square metres, discharges in m3/s.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/databases/RecordDatabase.h"

class ImpoundRecord : public DatabaseRecord {
   public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the impoundment parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The impoundment parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The values of every structure the source holds, the general values and the
    // stage-area-length table; the editor mode stays as it is.
    void copyParametersFrom(const ImpoundRecord& source);

    // The impoundment's block of the watershed impoundment input.
    void writeImpoundmentInput(std::ostream& out) const;

    // Structure group 0 to 10 of the record's structure kind, or -1.
    int structureIndex() const;
    // structureKind from the presence flags: the first structure present.
    void updateStructureKind();

    // Editor text of parameter index of a structure group (0 to 10). For the
    // stage tables the row picks the value: 0 the leading one, r the point r.
    std::string getParameterText(int group, int index, bool english, int row) const;
    // The entry of one parameter; pointCount is the number of points the editor
    // holds for a stage table, whose arrays are made anew when it differs.
    void setParameterText(int group, int index, std::string_view text, bool english, int row, int pointCount);

    // The generic editor view walks every group in turn, each stage table row
    // by row (the leading value first), with the record's own point counts.
    int editorParameterCount() const override;
    std::string getParameterText(int index, bool english) const override;
    void setParameterText(int index, std::string_view text, bool english) override;

    // The first structure present: 0 none, 1 drop spillway, 2 culvert 1, 3 rock-fill
    // check dam, 4 emergency spillway, 5 filter fence, 6 perforated riser, 7 culvert 2.
    int structureKind = 0;
    int dropSpillwayType = 0;  // 0 none, 1 to 3 the riser and barrel shapes
    float drop1 = 0, drop2 = 0, drop3 = 0, drop4 = 0, drop5 = 0, drop6 = 0, drop7 = 0;
    float drop8 = 0, drop9 = 0, drop10 = 0, drop11 = 0, drop12 = 0, drop13 = 0;
    float tail1 = 0, tail2 = 0, tail3 = 0;
    std::array<int, 2> culvertPresent{};
    std::array<int, 2> culvertSetting{};
    std::array<std::array<float, 9>, 2> culvertValue{};
    int culvertEditorMode = 1;  // the editor's own, never in a file
    int rockFillPresent = 0;
    std::array<float, 5> rockFillValue{};
    int emergencyType = 0;                   // 0 none, 1 spillway or open outlet, 2 stage-discharge table
    std::array<float, 10> emergencyValue{};  // the fourth is the table's leading stage too
    // Stage-discharge table: both arrays always hold dischargePointCount entries.
    int dischargePointCount = 0;
    std::vector<float> dischargeStage;
    std::vector<float> dischargeFlow;
    int filterFencePresent = 0;
    std::array<float, 4> filterFenceValue{};
    int riserPresent = 0;
    std::array<float, 7> riserValue{};
    float riserExtra1 = 0, riserExtra2 = 0;
    std::array<float, 5> miscValue{};
    int structureSize = 1;  // 1 small, 2 large
    int miscSetting = 0;
    // Stage-area-length table: the three arrays always hold salPointCount entries.
    int salPointCount = 0;
    float salLeadStage = 0, salLeadArea = 0, salLeadLength = 0;
    std::vector<float> salStage;
    std::vector<float> salArea;
    std::vector<float> salLength;

   private:
    struct Place {
        int group;
        int index;
        int row;
    };
    std::optional<Place> editorPlace(int index) const;
};

class ImpoundDB : public RecordDatabase<ImpoundRecord> {
   public:
    ImpoundDB(std::string_view name, std::string_view path, int flag, bool load);
};
