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

#include <functional>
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

signals:
    // A cell's text or check was changed by the user.
    void cellEdited(int row, int column);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    class CellDelegate;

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
    // What a cell not made yet shows: its kept text, else its default.
    QString unmadeText(int row, int column) const;
    // The cell's own read-only mark, else its column's.
    bool readOnlyMark(const QTableWidgetItem& item, int row, int column) const;
    Qt::ItemFlags flagsFor(int row, int column, bool check, bool readOnly) const;
    void applyFlags(QTableWidgetItem& item, int row, int column);
    void applyFlagsToMadeCells();

    // The texts of cells not made yet, row by row over keptRows_ x keptColumns_;
    // empty until a text is first kept.
    const QString* keptText(int row, int column) const;
    void keepText(int row, int column, const QString& text);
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

    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    bool editable_ = true;
    bool filling_ = false;
    std::vector<CellStyle> columnStyles_;
    mutable std::vector<QString> kept_;
    mutable int keptRows_ = 0;
    mutable int keptColumns_ = 0;
};

}  // namespace trov::qt
