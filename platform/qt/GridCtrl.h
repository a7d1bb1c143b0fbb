#pragma once
// The editable grid of the editors and tables: a table whose first rows and
// columns can be fixed (shaded, not editable, counted in the cell indexes as the
// old grid did), with cell texts, read-only cells, check-box and drop-down cells,
// and cell colours. A cell is made only when it is asked for by item(), edited,
// or given more than a text: until then it reads as an unchecked cell of its
// column's style (by default editable and uncoloured) showing the text it was
// given, which the grid keeps in a plain table of its own. Large grids cost
// only what they hold.

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace trov::qt {

// The shade of the fixed cells; tables on models that stand beside the grids use it too.
inline const QColor kFixedCellColour(0xd4, 0xd0, 0xc8);

class GridCtrl : public QTableWidget {
    Q_OBJECT
public:
    explicit GridCtrl(QWidget* parent = nullptr);
    ~GridCtrl() override;

    // How the cells of a column below the fixed rows start, before any is set one by one.
    struct CellStyle {
        QColor background;    // none when invalid
        bool readOnly = false;
        QStringList options;  // a drop-down cell when not empty
        QIcon icon;
        bool rowNumbers = false;  // each cell starts with its row number as text
    };
    void setColumnStyle(int column, const CellStyle& style);

    // The cell, made when it was not yet (null outside the grid).
    QTableWidgetItem* item(int row, int column) const;
    using QTableWidget::edit;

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
    // One column at once, as setItemText and getItemText cell by cell from
    // firstRow down; rows past the grid's end are left out. A whole column
    // looks at the grid's shape once and asks the table only for the cells
    // that may be there.
    void setColumnTexts(int column, int firstRow, std::span<const QString> texts);
    std::vector<QString> columnTexts(int column, int firstRow, int count) const;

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

    // The table would sort only the cells it has made and leave the kept
    // texts behind; none of the grids sorts.
    void sortItems(int column, Qt::SortOrder order = Qt::AscendingOrder) = delete;
    void setSortingEnabled(bool enable) = delete;
    // Cells are made by the grid (item() and the setters), which keeps count of
    // the rows that may hold them.
    void setItem(int row, int column, QTableWidgetItem* item) = delete;

signals:
    // A cell's text or check was changed by the user.
    void cellEdited(int row, int column);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    class CellDelegate;
    class ModelCellPrototype;

    bool inGrid(int row, int column) const;
    // The cell when it was made; null when not yet or outside the grid.
    QTableWidgetItem* cell(int row, int column) const;
    // The cell, made when it was not yet; null outside the grid.
    QTableWidgetItem* madeCell(int row, int column);
    // A new cell inside the grid, with the text when given, else its default text.
    QTableWidgetItem* makeCell(int row, int column, const QString* text);
    // The column's style for a cell below the fixed rows; none in the fixed rows.
    const CellStyle* styleOf(int row, int column) const;
    // The background and text a cell shows without its own.
    QColor defaultBackground(int row, int column) const;
    QString defaultText(int row, int column) const;
    // True when the cell's column starts it with its row number.
    bool numbered(int row, int column) const;
    // What a cell not made yet shows: its kept text, else its default.
    QString unmadeText(int row, int column) const;
    // The cell's own read-only mark, else its column's.
    bool readOnlyMark(const QTableWidgetItem& item, int row, int column) const;
    Qt::ItemFlags flagsFor(int row, int column, bool check, bool readOnly) const;
    void applyFlags(QTableWidgetItem& item, int row, int column);
    void applyFlagsToMadeCells();

    // The texts of cells not made yet, row by row over keptRows_ x keptColumns_;
    // empty until a text is first kept. The Fitted forms take the table as
    // already fitted to the grid's shape (fitKept).
    const QString* keptText(int row, int column) const;
    const QString* keptFittedText(int row, int column) const;
    void keepText(int row, int column, const QString& text);
    void keepFittedText(int row, int column, const QString& text);
    // Follows rows and columns the table gained or lost; fitKept() also mends a
    // shape changed while the model's signals were blocked, at the ends.
    void keptRowsInserted(int first, int last);
    void keptRowsRemoved(int first, int last);
    void keptColumnsChanged(int first, int count);
    void fitKept() const;
    // Moves the kept texts into a table of rows x columns; columnOf gives each
    // kept column's new place, or -1 when it goes. Rows past the new count go.
    void reshapeKept(int rows, int columns, const std::function<int(int)>& columnOf) const;
    static size_t keptIndex(int row, int column, int columns) {
        return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    }

    // No row at or below madeRowsEnd() holds a cell, so whole columns need not
    // ask the table for cells that cannot be there. The mark follows the rows
    // the table gains and loses, and holds for the row count last heard of
    // (madeRowsShape_; setRowCount, which changes rows at the end, keeps it
    // also unheard). Rows changed unheard otherwise, cells the model made
    // itself or rows reordered leave it unknown (kUnknownRows) until the
    // table is cleared.
    static constexpr int kUnknownRows = std::numeric_limits<int>::max();
    int madeRowsEnd() const { return madeRowsShape_ == rowCount() ? madeRowsEnd_ : kUnknownRows; }
    void noteMadeRow(int row) { madeRowsEnd_ = std::max(madeRowsEnd_, row + 1); }
    // Rows first and on came (count above 0) or went (below 0).
    void madeRowsMoved(int first, int count);

    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    bool editable_ = true;
    bool filling_ = false;
    std::vector<CellStyle> columnStyles_;
    int madeRowsEnd_ = 0;
    int madeRowsShape_ = 0;
    std::array<QMetaObject::Connection, 6> modelConnections_;
    mutable std::vector<QString> kept_;
    mutable int keptRows_ = 0;
    mutable int keptColumns_ = 0;
};

}  // namespace trov::qt
