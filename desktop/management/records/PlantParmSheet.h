#pragma once
// The parameter grid of the record parameter editor without the widget: which
// grid row shows which definition or heading, the texts of each column, the
// drop-down choices, the rows that other values switch off, the check of the
// typed values against the definitions' limits and their entry into a record.
// Value texts are passed by grid row (index 0 is grid row 1).

#include <optional>
#include <string>
#include <vector>

#include "desktop/management/records/PlantParmKind.h"

class Database;
class DatabaseRecord;

class PlantParmSheet {
public:
    struct Row {
        enum class Type { Heading, Parameter, Note };
        Type type = Type::Parameter;
        int definition = -1;  // into the database's definitions
        int slot = -1;        // the record's editor index (residue kinds: the kind's value index)
        std::string heading;
    };
    // How a value cell looks: plain editable, grey and read-only, editable
    // again after a choice, shaded, or read-only on the light background.
    enum class CellState { Plain, Grey, Reenabled, Shaded, ReadOnlyLight };

    static constexpr const char* kContourNote =
        "***Note: ridge height and spacing are only used in management version 2017.1 if the run option for "
        "permanent contours is selected.";
    static constexpr int kChannelManagementSlot = 16;

    // A null kind gives no rows and no database.
    PlantParmSheet(const PlantParmKind* kind, Database* database, int managementVersionCode);

    const PlantParmKind* kind() const { return kind_; }
    Database* database() const { return database_; }
    const std::vector<Row>& rows() const { return rows_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool isResidueKind() const { return kind_ && kind_->residueKind != 0; }

    std::string parameterText(int row) const;
    std::string unitText(int row, bool english) const;
    // The value as the record shows it; "?" without a record, empty for other rows.
    std::string valueText(const DatabaseRecord* record, int row, bool english) const;
    // The texts a drop-down value cell offers; empty for a plain cell.
    std::vector<std::string> choices(int row) const;
    // The row's value slot, or -1 for a heading or note row.
    int rowOfSlot(int slot) const;
    bool isRotationCell(int row) const;

    // The value cells' states for these value texts.
    std::vector<CellState> valueStates(const std::vector<std::string>& values) const;

    // A typed text that holds no number where the record shows one (which the
    // record would drop without a word): "Row %d, <parameter>: Please enter a number.".
    std::optional<std::string> numberRefusal(const DatabaseRecord* record, int row, const std::string& text,
                                             bool english) const;

    // Every parameter's text against its definition, in metric units whatever
    // is shown; the first refusal's message ("Parameter on line %d %s").
    std::optional<std::string> validate(const DatabaseRecord& record, const std::vector<std::string>& values,
                                        bool english) const;
    // Enters the values into the record; a value shown unchanged keeps the
    // stored one. True when a value changed.
    bool store(DatabaseRecord& record, const std::vector<std::string>& values, bool english) const;

    // The channel's management path as shown (a blank after every backslash) and as stored.
    static std::string shownPath(const std::string& path);
    static std::string storedPath(const std::string& shown);

private:
    std::string storedText(int row, const std::string& shown) const;
    std::string metricText(const DatabaseRecord& record, int slot, const std::string& text) const;

    const PlantParmKind* kind_;
    Database* database_;
    bool contourNote_ = false;
    std::vector<Row> rows_;
};
