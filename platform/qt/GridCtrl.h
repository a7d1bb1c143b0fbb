#pragma once
// The editable grid of the editors and tables: a table whose first rows and
// columns can be fixed (shaded, not editable, counted in the cell indexes as the
// old grid did), with cell texts, read-only cells, check-box and drop-down cells,
// and cell colours.

#include <QColor>
#include <QStringList>
#include <QTableWidget>

namespace trov::qt {

class GridCtrl : public QTableWidget {
    Q_OBJECT
public:
    explicit GridCtrl(QWidget* parent = nullptr);

    void setRowCount(int rows);
    void setColumnCount(int columns);
    void setFixedRowCount(int rows);
    void setFixedColumnCount(int columns);
    int fixedRowCount() const { return fixedRows_; }
    int fixedColumnCount() const { return fixedColumns_; }
    bool isFixedCell(int row, int column) const { return row < fixedRows_ || column < fixedColumns_; }

    // False for a cell outside the grid.
    bool setItemText(int row, int column, const QString& text);
    QString getItemText(int row, int column) const;

    // The whole grid editable or not; a fixed or read-only cell never is.
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }
    void setItemReadOnly(int row, int column, bool readOnly);
    bool isItemReadOnly(int row, int column) const;

    // A check-box cell; its text stays beside the box.
    void setCellCheck(int row, int column, bool checked);
    bool isCheckCell(int row, int column) const;
    bool getCellCheck(int row, int column) const;

    // A drop-down cell offering these choices; the cell text is the chosen one.
    void setCellCombo(int row, int column, const QStringList& options);
    QStringList cellOptions(int row, int column) const;

    void setItemBkColour(int row, int column, const QColor& colour);
    void setItemFgColour(int row, int column, const QColor& colour);
    QColor itemBkColour(int row, int column) const;
    QColor itemFgColour(int row, int column) const;

    void autoSizeColumns() { resizeColumnsToContents(); }

signals:
    // A cell's text or check was changed by the user.
    void cellEdited(int row, int column);

private:
    QTableWidgetItem* cell(int row, int column) const;
    void fillCells();
    void applyFlags(int row, int column);

    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    bool editable_ = true;
    bool filling_ = false;
};

}  // namespace trov::qt
