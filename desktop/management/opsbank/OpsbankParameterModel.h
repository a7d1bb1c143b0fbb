#pragma once
// The rows of an OPSBANK detail dialog's parameter grid as a read-only table:
// "Process/Parameter", "Value", "Units" and "Tag", numbered from 1 in the row
// header, process headings in orange and the other cells pale.

#include <QAbstractTableModel>

#include <vector>

#include "desktop/management/opsbank/OpsbankDescriptors.h"

class OpsbankParameterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LabelColumn, ValueColumn, UnitsColumn, TagColumn, kColumnCount };
    static const QColor& cellColour();
    static const QColor& headingColour();

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<opsbank::ParameterRow> rows);
    const std::vector<opsbank::ParameterRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<opsbank::ParameterRow> rows_;
};
