#pragma once
// The rotation editor's rows and the commands on them: delete, insert, copy,
// cut, paste, change of year and insertion of another rotation file. Row 0 is
// the initial conditions (grid row 1); commands take grid rows, as the user
// selected them. Refusals are shown through the reporter and change nothing.

#include <span>
#include <string>
#include <vector>

#include "engine/inputs/RotationEditing.h"

class rotation;

// The rows as a rotation takes them: burning and shredding shares in percent,
// as the rotation file holds them (those unchanged since reading exactly as
// read). The rows are copied only when one of them holds shares.
class StoredRows {
public:
    explicit StoredRows(std::span<const manEditOperation> rows);
    StoredRows(const StoredRows&) = delete;
    StoredRows& operator=(const StoredRows&) = delete;

    std::span<const manEditOperation> rows() const { return rows_; }

private:
    std::vector<manEditOperation> changed_;
    std::span<const manEditOperation> rows_;
};

// The rows copied by Copy and Cut; kept for the session, so rows copied in one
// rotation can be pasted into another.
std::vector<manEditOperation>& rotationCopyBuffer();

class RotationRowTable {
public:
    static constexpr int kCapacity = 1000;

    RotationRowTable();

    // Loads the rotation's operations (rowCount and loadedRowCount).
    void load(const rotation& rot);

    int rowCount() const { return rowCount_; }
    void setRowCount(int count) { rowCount_ = count; }
    int loadedRowCount() const { return loadedRowCount_; }
    void markLoaded() { loadedRowCount_ = rowCount_; }

    manEditOperation& row(int index) { return rows_[static_cast<size_t>(index)]; }
    const manEditOperation& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    // The rows in use.
    std::span<const manEditOperation> used() const { return {rows_.data(), static_cast<size_t>(rowCount_)}; }
    // Every row up to the capacity, for the engine's insertion.
    std::span<manEditOperation> all() { return rows_; }

    // Grid rows a to b (a <= b); each true when the rows changed.
    bool deleteRows(int a, int b);
    bool insertRow(int a);
    bool copy(int a, int b);
    bool cut(int a, int b);
    bool paste(int a);
    // Whether the change of year may start at grid row a (shows the refusal).
    static bool mayChangeYear(int a);
    // Adds the difference to the years of grid rows a to b.
    void shiftYears(int a, int b, int difference);
    // The operations of the rotation file go after grid row last (at most the
    // last operation); a is the first selected grid row.
    bool insertRotationFile(const rotation& rot, const std::string& path, int a, int last);

    // True (after the box) when n more rows would exceed the capacity.
    bool refusesMoreRows(int n) const;

private:
    // Moves rows p .. rowCount-1 up by n; rows p .. p+n-1 keep their contents.
    void openGap(int p, int n);

    std::vector<manEditOperation> rows_;
    int rowCount_ = 0;
    int loadedRowCount_ = 0;
};
