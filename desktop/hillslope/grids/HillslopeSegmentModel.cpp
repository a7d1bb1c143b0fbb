/*
 * Keeps the texts of a section grid and answers the view's questions about them. Grid row 0 is the
 * header array, and grid row r from 1 on is rows_[r - 1], a fixed array that longer section lists
 * are cut to. The setters change those texts and then report the touched cells to cellsChanged in
 * grid coordinates, header row included. The view reads everything back through data, which takes
 * its display text from cellText.
 */
#include "desktop/hillslope/grids/HillslopeSegmentModel.h"

#include <algorithm>

#include "desktop/hillslope/grids/HillslopeGridColours.h"

using namespace hillslope_tables;

HillslopeSegmentModel::HillslopeSegmentModel(QObject* parent)
    : HillslopeGridModel(kSegmentRows, kSegmentColumns, parent) {}

// Only the headers and the icon are replaced: names, lengths and averages already in rows_ stay.
void HillslopeSegmentModel::setUp(const Headers& headers, const QIcon& editIcon) {
    build([&] {
        headers_ = headers;
        editIcon_ = editIcon;
    });
    cellsChanged(0, kSegmentRows - 1, 0, kSegmentColumns - 1);
}

void HillslopeSegmentModel::setHeaders(int firstColumn, std::span<const QString> texts) {
    // Texts beyond the last column are dropped. With firstColumn 2 and three texts, last is 4 and
    // columns 2 to 4 take texts 0 to 2; with no texts last is 1, below firstColumn, and nothing
    // changes.
    const int last = std::min(firstColumn + static_cast<int>(texts.size()), kSegmentColumns) - 1;
    if (firstColumn < 0 || last < firstColumn) return;
    for (int c = firstColumn; c <= last; ++c)
        headers_[static_cast<size_t>(c)] = texts[static_cast<size_t>(c - firstColumn)];
    cellsChanged(0, 0, firstColumn, last);
}

// With ten section rows, 12 sections give 10 and 3 give 3.
int HillslopeSegmentModel::shownRows(size_t sections) { return std::min(static_cast<int>(sections), kMaxSegmentRows); }

// Averages of the rows that remain are kept; only name and length are overwritten.
void HillslopeSegmentModel::setNames(const std::vector<SegmentNameRow>& rows) {
    const int shown = shownRows(rows.size());
    for (int i = 0; i < shown; ++i) {
        Row& row = rows_[static_cast<size_t>(i)];
        row.name = rows[static_cast<size_t>(i)].name;
        row.values.length = rows[static_cast<size_t>(i)].length;
    }
    // The row a removed section left behind.
    const int leftOver = static_cast<int>(rows.size());
    // With three sections, index 3 (grid row 4) is emptied, averages included; a full list has no
    // row after it. Just this one row is cleared, not the ones beyond.
    if (leftOver < kMaxSegmentRows) rows_[static_cast<size_t>(leftOver)] = Row{};
    // Three sections report rows 1 to 4, so the emptied row is repainted too, out to the last
    // average.
    cellsChanged(1, std::min(leftOver + 1, kMaxSegmentRows), kNameColumn, kDepositionLengthColumn);
}

void HillslopeSegmentModel::setLengths(const std::vector<SegmentNameRow>& rows) {
    const int shown = shownRows(rows.size());
    for (int i = 0; i < shown; ++i) rows_[static_cast<size_t>(i)].values.length = rows[static_cast<size_t>(i)].length;
    cellsChanged(1, shown, kLengthColumn, kLengthColumn);
}

void HillslopeSegmentModel::setResults(const std::vector<SegmentResultRow>& rows) {
    const int shown = shownRows(rows.size());
    // The length is replaced along with the averages, so the caller must supply it in each row;
    // the name stays.
    for (int i = 0; i < shown; ++i) rows_[static_cast<size_t>(i)].values = rows[static_cast<size_t>(i)];
    cellsChanged(1, shown, kLengthColumn, kDepositionLengthColumn);
}

void HillslopeSegmentModel::clearResults() {
    for (Row& row : rows_) {
        // The length shares a struct with the averages but doesn't depend on the run, so it is
        // carried over the reset.
        const QString length = row.values.length;
        row.values = SegmentResultRow{};
        row.values.length = length;
    }
    cellsChanged(1, kMaxSegmentRows, kDetachmentColumn, kDepositionLengthColumn);
}

// Indexes the arrays unchecked: data tests inGrid before it calls this. Row numbers are computed,
// so rows without a section show theirs too, while the file-choice and edit columns have no text.
QString HillslopeSegmentModel::cellText(int row, int column) const {
    if (row == 0) return headers_[static_cast<size_t>(column)];
    const Row& texts = rows_[static_cast<size_t>(row - 1)];
    switch (column) {
        case kRowNumberColumn: return QString::number(row);
        case kNameColumn: return texts.name;
        case kLengthColumn: return texts.values.length;
        case kDetachmentColumn: return texts.values.detachment;
        case kDetachmentLengthColumn: return texts.values.detachmentLength;
        case kDepositionColumn: return texts.values.deposition;
        case kDepositionLengthColumn: return texts.values.depositionLength;
        default: return {};
    }
}

QVariant HillslopeSegmentModel::data(const QModelIndex& index, int role) const {
    if (!inGrid(index)) return {};
    const bool header = index.row() == 0;
    switch (role) {
        case Qt::DisplayRole: return cellText(index.row(), index.column());
        case Qt::DecorationRole:
            if (!header && index.column() == kEditColumn) return editIcon_;
            return {};
        case Qt::BackgroundRole:
            // Tested first, so the header cell above the file-choice column gets the fixed colour
            // and not the file-choice one.
            if (header || index.column() == kRowNumberColumn) return hillslope_grids::kFixedCellColour;
            return index.column() == kFileChoiceColumn ? hillslope_grids::kFileChoiceColour
                                                       : hillslope_grids::kGridBackground;
        case Qt::TextAlignmentRole:
            if (header) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
            return {};
        default: return {};
    }
}
