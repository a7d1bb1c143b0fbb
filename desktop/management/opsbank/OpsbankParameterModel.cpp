/*
 * Serves a flat vector of parameter rows to a Qt view as a read-only table. setRows replaces the
 * whole vector within a model reset, and the view then asks for sizes, texts and colours through
 * the overrides, which read that vector.
 */
#include "desktop/management/opsbank/OpsbankParameterModel.h"

#include <QColor>

const QColor& OpsbankParameterModel::cellColour() {
    static const QColor colour(255, 255, 224);
    return colour;
}

const QColor& OpsbankParameterModel::headingColour() {
    static const QColor colour(238, 149, 0);
    return colour;
}

void OpsbankParameterModel::setRows(std::vector<opsbank::ParameterRow> rows) {
    // The vector may change only between these two calls: the reset tells attached views to drop
    // the indexes and sizes they hold for the old rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int OpsbankParameterModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OpsbankParameterModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant OpsbankParameterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const opsbank::ParameterRow& row = rows_[static_cast<std::size_t>(index.row())];
    // The colour depends on the row alone, so a heading is coloured across all four columns.
    if (role == Qt::BackgroundRole) return row.heading ? headingColour() : cellColour();
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case LabelColumn: return QString::fromStdString(row.label);
        case ValueColumn: return QString::fromStdString(row.value);
        case UnitsColumn: return QString::fromStdString(row.units);
        case TagColumn: return QString::fromStdString(row.tag);
        default: return {};
    }
}

QVariant OpsbankParameterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Sections count from 0, so the first row is shown as 1.
    if (orientation == Qt::Vertical) return section + 1;
    static const char* const headings[kColumnCount] = {"Process/Parameter", "Value", "Units", "Tag"};
    return section >= 0 && section < kColumnCount ? QString(headings[section]) : QVariant();
}
