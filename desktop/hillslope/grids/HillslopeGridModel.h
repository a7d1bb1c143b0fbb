#pragma once
// What the hillslope form's result grids share as read-only tables: a fixed
// number of rows and columns that appear once, when the grid is built (later
// changes keep the table's row heights and column widths), and cells that show
// a text and are never edited.

#include <QAbstractTableModel>

#include <functional>

class HillslopeGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    HillslopeGridModel(int rows, int columns, QObject* parent);

    // The text the grid shows in a cell; empty outside the grid.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    bool built() const { return built_; }
    // The change; the first one makes the cells appear.
    void build(const std::function<void()>& change);
    // Tells the table the texts of these cells changed.
    void cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
    bool inGrid(const QModelIndex& index) const;
    // The text of a cell inside the grid.
    virtual QString cellText(int row, int column) const = 0;

private:
    int rows_;
    int columns_;
    bool built_ = false;
};
