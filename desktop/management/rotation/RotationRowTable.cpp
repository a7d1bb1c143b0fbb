/*
 * Holds the rows in an array of fixed capacity, of which the first rowCount_ are in use, and edits
 * them by shifting ranges inside it. Commands turn 1-based grid rows into 0-based indexes, so grid
 * row a is index a - 1. Burning and shredding shares of cropland rows become fractions when rows
 * are loaded or inserted from a file; StoredRows turns them back into percent for the rotation.
 * Copied rows go through one buffer shared by all tables.
 */
#include "desktop/management/rotation/RotationRowTable.h"

#include <algorithm>
#include <tuple>

#include "engine/config/records/ShareUnit.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

namespace {

constexpr const char* kInitialText = "Initial conditions must always be on 1/1/1";

bool holdsShares(const manEditOperation& row) {
    return row.type == crop_event::Burning || row.type == crop_event::Shredding;
}

std::pair<float, float> asFractions(std::pair<float, float> percents) {
    return {share_unit::fractionOf(percents.first), share_unit::fractionOf(percents.second)};
}

// Events hold burning and shredding shares in percent; the editor shows and
// edits fractions. The percentages as read are kept, so that a save writes
// them back exactly while they are unchanged.
void takeSharesAsFractions(manEditOperation& row) {
    if (!holdsShares(row)) return;
    const std::pair<float, float> read{row.firstFraction, row.secondFraction};
    row.sharesAsRead = read;
    std::tie(row.firstFraction, row.secondFraction) = asFractions(read);
}

// Converting the kept percentages again gives the same floats as at reading, so equality means the
// shares were not edited. Going back through percentOf instead could alter the last digits.
std::pair<float, float> percentsOf(const manEditOperation& row) {
    if (row.sharesAsRead && asFractions(*row.sharesAsRead) == std::pair{row.firstFraction, row.secondFraction})
        return *row.sharesAsRead;
    return {share_unit::percentOf(row.firstFraction), share_unit::percentOf(row.secondFraction)};
}

}  // namespace

StoredRows::StoredRows(std::span<const manEditOperation> rows) : rows_(rows) {
    // Here rows_ still views the caller's array, which must outlive this object.
    if (std::none_of(rows.begin(), rows.end(), holdsShares)) return;
    changed_.assign(rows.begin(), rows.end());
    for (manEditOperation& row : changed_)
        if (holdsShares(row)) std::tie(row.firstFraction, row.secondFraction) = percentsOf(row);
    // From here the view points into changed_, so a memberwise copy would view the other object's
    // vector; that is why copying is deleted.
    rows_ = changed_;
}

std::vector<manEditOperation>& rotationCopyBuffer() {
    static std::vector<manEditOperation> buffer;
    return buffer;
}

// Allocates all rows at once, so shifting rows never resizes the vector and the engine can write
// its insertions straight into the spare ones.
RotationRowTable::RotationRowTable() : rows_(kCapacity) {}

void RotationRowTable::load(const rotation& rot) {
    rowCount_ = loadedRowCount_ = rot.toEventArray(rows_);
    if (rot.isCropland())
        for (int i = 1; i < rowCount_; ++i) takeSharesAsFractions(row(i));
}

bool RotationRowTable::refusesMoreRows(int n) const {
    // With 998 rows, two more still fit; three are refused.
    if (rowCount_ + n <= kCapacity) return false;
    trov::showErrorBox("Maximum is 1000 operations", "Can't insert - too many operations ");
    return true;
}

void RotationRowTable::openGap(int p, int n) {
    // Moved from the end because source and target overlap; a forward move would overwrite rows
    // not yet moved. The caller checks the capacity first and raises rowCount_ afterwards.
    std::move_backward(rows_.begin() + p, rows_.begin() + rowCount_, rows_.begin() + rowCount_ + n);
    for (int i = p; i < p + n; ++i) row(i) = row(i + n);
}

bool RotationRowTable::deleteRows(int a, int b) {
    if (a <= 1) {
        trov::showErrorBox("Can't delete initial conditions row", kInitialText);
        return false;
    }
    b = std::min(b, rowCount_);
    if (b < a) return false;
    // With 10 rows, deleting grid rows 3 to 5 moves indexes 5-9 to 2-6, clears 7-9 and leaves 7
    // rows.
    std::move(rows_.begin() + b, rows_.begin() + rowCount_, rows_.begin() + (a - 1));
    const int removed = b - a + 1;
    for (int i = rowCount_ - removed; i < rowCount_; ++i) row(i) = manEditOperation{};
    rowCount_ -= removed;
    return true;
}

bool RotationRowTable::insertRow(int a) {
    if (a <= 1) {
        trov::showErrorBox("Can't delete initial conditions row", kInitialText);
        return false;
    }
    // The new row is a duplicate of the selected one: inserting at grid row 3 leaves the same
    // contents at indexes 2 and 3. A selection below the last row inserts nothing.
    const int p = std::min(a - 1, rowCount_);
    if (refusesMoreRows(1) || p == rowCount_) return false;
    openGap(p, 1);
    row(p) = row(p + 1);
    ++rowCount_;
    return true;
}

bool RotationRowTable::copy(int a, int b) {
    std::vector<manEditOperation>& buffer = rotationCopyBuffer();
    buffer.clear();
    if (a <= 1) {
        trov::showErrorBox("Can't delete initial conditions row", kInitialText);
        return false;
    }
    b = std::min(b, rowCount_);
    // The percentages as read travel with the row, so a pasted burning row can still be saved
    // exactly.
    for (int i = a - 1; i <= b - 1; ++i) buffer.push_back(row(i));
    return !buffer.empty();
}

bool RotationRowTable::cut(int a, int b) {
    copy(a, b);
    return deleteRows(a, b);
}

bool RotationRowTable::paste(int a) {
    const std::vector<manEditOperation>& buffer = rotationCopyBuffer();
    if (buffer.empty()) return false;
    if (a <= 1) {
        trov::showErrorBox("Initial Date", kInitialText);
        return false;
    }
    const int n = static_cast<int>(buffer.size());
    // Rows go below the selected one: with 10 rows and a = 3 they start at index 3, the fourth
    // grid row. Past the end they are appended.
    const int p = a - 1 < rowCount_ ? a : rowCount_;
    if (refusesMoreRows(n)) return false;
    openGap(p, n);
    std::copy(buffer.begin(), buffer.end(), rows_.begin() + p);
    rowCount_ += n;
    return true;
}

bool RotationRowTable::mayChangeYear(int a) {
    if (a > 1) return true;
    trov::showErrorBox("Initial Date", kInitialText);
    return false;
}

void RotationRowTable::shiftYears(int a, int b, int difference) {
    // Neither checks a nor sorts the rows; mayChangeYear has to have accepted a first.
    for (int i = a - 1; i <= b - 1 && i < kCapacity; ++i) row(i).year += difference;
}

bool RotationRowTable::insertRotationFile(const rotation& rot, const std::string& path, int a, int last) {
    if (a <= 1) {
        trov::showErrorBox("Initial Date", "Initial conditions must always be on 1/1/1, can't insert lines before this entry");
        return false;
    }
    const int p = std::min(last, rowCount_);
    const int before = rowCount_;
    rowCount_ = rot.insertRotationFile(path, p - 1, rows_, rowCount_, kCapacity);
    // Only the added rows hold percentages; converting the others again would shrink their shares
    // a second time. With last = 4 and three rows added, these are indexes 4 to 6.
    for (int i = p; i < p + (rowCount_ - before); ++i)
        if (rot.isCropland()) takeSharesAsFractions(row(i));
    return rowCount_ != before;
}
