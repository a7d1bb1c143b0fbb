#pragma once
// The return period table as the dialog shows it: a read-only table of the
// rows of texts, with the quantities' headers in the units shown.

#include <QAbstractTableModel>

#include <vector>

#include "desktop/hillslope/results/ReturnPeriodTable.h"

class ReturnPeriodModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(ReturnPeriodTable::Row headers, std::vector<ReturnPeriodTable::Row> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ReturnPeriodTable::Row headers_{};
    std::vector<ReturnPeriodTable::Row> rows_;
};
