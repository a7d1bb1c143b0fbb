#pragma once
// The Watershed Summary grid as a read-only Qt table: the fixed first row and
// column, the header rows bold and italic on the fixed cells' colour, the
// other cells on pale yellow.

#include <QAbstractTableModel>
#include <QFont>

#include <vector>

#include "desktop/watershed/runs/ShedSummaryTable.h"

class ShedSummaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<ShedSummaryRow> rows);
    void setCellFont(const QFont& font) { font_ = font; }
    bool isHeaderRow(int row) const;
    // A fixed row, a fixed column or a header row.
    bool isFixed(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<ShedSummaryRow> rows_;
    QFont font_;
};
