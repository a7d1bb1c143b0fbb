#pragma once
// A soil or management grid of the hillslope form as a read-only table: the
// fixed header row of wrapping, centred headers and the fixed column of row
// numbers, then ten section rows of a green file-choice cell, the section's
// name, the edit icon, its length and the run's averages over it. It has no
// cells until it is set up.

#include <QIcon>

#include <array>
#include <span>
#include <vector>

#include "desktop/hillslope/grids/HillslopeGridModel.h"
#include "desktop/hillslope/tables/HillslopeTables.h"

class HillslopeSegmentModel : public HillslopeGridModel {
    Q_OBJECT
public:
    using Headers = std::array<QString, hillslope_tables::kSegmentColumns>;

    explicit HillslopeSegmentModel(QObject* parent = nullptr);

    // The header row and the edit icon of the section rows.
    void setUp(const Headers& headers, const QIcon& editIcon);
    // The headers of the columns from firstColumn on, one text each.
    void setHeaders(int firstColumn, std::span<const QString> texts);

    // The name and length of each section's row (the first ten sections), and
    // the row after the last one emptied: what a removed section left.
    void setNames(const std::vector<hillslope_tables::SegmentNameRow>& rows);
    // Only the lengths of the sections' rows.
    void setLengths(const std::vector<hillslope_tables::SegmentNameRow>& rows);
    // The length and the run's averages of each section's row.
    void setResults(const std::vector<hillslope_tables::SegmentResultRow>& rows);
    // The run's averages of every row emptied.
    void clearResults();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    QString cellText(int row, int column) const override;

private:
    // A section row's texts: its name, then its length and averages.
    struct Row {
        QString name;
        hillslope_tables::SegmentResultRow values;
    };
    // The rows that the texts of these many sections fill.
    static int shownRows(size_t sections);

    Headers headers_;
    std::array<Row, hillslope_tables::kMaxSegmentRows> rows_;
    QIcon editIcon_;
};
