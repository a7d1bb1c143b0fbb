#pragma once
// What the side panel's two grids share as read-only tables: three columns,
// the first row and the first (hidden) column fixed and shaded, the other
// cells on pale yellow, each showing a text and never edited.

#include <QAbstractTableModel>
#include <QColor>

namespace side_panel {

inline const QColor kGridCellColour(255, 255, 200);

}  // namespace side_panel

class SidePanelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;

    using QAbstractTableModel::QAbstractTableModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    bool inGrid(const QModelIndex& index) const;
    // Tells the table the texts of these rows changed.
    void rowsChanged(int firstRow, int lastRow);
    // The text of a cell inside the grid.
    virtual QString cellText(int row, int column) const = 0;
    // The colour of a cell below the fixed row and right of the fixed column.
    virtual QColor cellColour(int row, int column) const;
};
