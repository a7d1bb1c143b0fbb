/*
 * Implements a table that creates cell items late and keeps plain texts in its own row-by-row
 * store, kept_, until an item is needed. Reads go to the item if there is one, then to the kept
 * text, then to the column's style; the delegate paints items not yet made by the same order.
 * Model signals keep the store and the madeRowsEnd_ mark in step with rows and columns, and
 * fitKept mends the store when a change went unheard. Writes by the program run under filling_, so
 * that cellEdited reports only other changes.
 */
#include "platform/qt/GridCtrl.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace trov::qt {

namespace {

// A valid value under one of these roles overrides the column's style, even when it is false or an
// empty list.
constexpr int kReadOnlyRole = Qt::UserRole + 1;
constexpr int kOptionsRole = Qt::UserRole + 2;
// The type of every cell the grid made itself; a cell of another type was made
// by the model for a value set on an empty cell and still needs its flags.
constexpr int kMadeType = QTableWidgetItem::UserType + 1;

// Runs f with the grid's own changes kept from the cellEdited signal.
template <typename F>
void asProgram(bool& filling, F&& f) {
    // The earlier value is put back rather than false, so a nested run does not reopen the signal
    // before the outer one ends.
    const bool was = filling;
    filling = true;
    f();
    filling = was;
}

}  // namespace

// Edits drop-down cells with a combo box, all others as text; paints cells not
// yet made in their column's style.
class GridCtrl::CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(GridCtrl* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QStringList options = grid_->cellOptions(index.row(), index.column());
        if (options.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->addItems(options);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The combo box is not editable, so setCurrentText only selects a matching choice. A cell
        // text that is not among the choices leaves the first one selected.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentText(index.data(Qt::DisplayRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::DisplayRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills in what the item itself holds; the steps after it add defaults only
        // where the item gave nothing.
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(Qt::BackgroundRole).isValid()) {
            const QColor background = grid_->defaultBackground(index.row(), index.column());
            if (background.isValid()) option->backgroundBrush = background;
        }
        // This asks cell(), not item(), because item() would create the cell and painting would
        // fill the table with items. The display feature must be set by hand, as the base class
        // found no text in the model.
        if (!grid_->cell(index.row(), index.column())) {
            option->text = grid_->unmadeText(index.row(), index.column());
            if (!option->text.isEmpty()) option->features |= QStyleOptionViewItem::HasDisplay;
        }
        const CellStyle* style = grid_->styleOf(index.row(), index.column());
        if (style && !style->icon.isNull() && !index.data(Qt::DecorationRole).isValid()) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->icon = style->icon;
            option->decorationSize = style->icon.actualSize(option->decorationSize).boundedTo(option->decorationSize);
        }
    }

private:
    GridCtrl* grid_;
};

// What the model makes for a value set on an empty cell is a clone of this
// one; the grid then knows no more which rows hold cells.
class GridCtrl::ModelCellPrototype : public QTableWidgetItem {
public:
    explicit ModelCellPrototype(GridCtrl& grid) : grid_(grid) {}
    QTableWidgetItem* clone() const override {
        grid_.madeRowsEnd_ = kUnknownRows;
        // The clone has the plain item type, which is how the itemChanged handler recognises a
        // cell that still needs the grid's flags.
        return new QTableWidgetItem;
    }

private:
    GridCtrl& grid_;
};

GridCtrl::GridCtrl(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setItemDelegate(new CellDelegate(this));
    setItemPrototype(new ModelCellPrototype(*this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // A cell put into the table from outside the grid is heard of here.
        noteMadeRow(item->row());
        if (filling_) return;
        // Setting flags raises itemChanged again. Running it as the program makes that inner call
        // return early, so the edit is reported once.
        if (item->type() != kMadeType) asProgram(filling_, [&] { applyFlags(*item, item->row(), item->column()); });
        emit cellEdited(item->row(), item->column());
    });
    QAbstractItemModel* m = model();
    // The handlers pass a signed count: removing rows 2 to 4 gives 2 - 4 - 1 = -3. The connections
    // are stored so that the destructor can cut them one by one.
    modelConnections_ = {
        connect(m, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    keptRowsInserted(first, last);
                    madeRowsMoved(first, last - first + 1);
                }),
        connect(m, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    keptRowsRemoved(first, last);
                    madeRowsMoved(first, first - last - 1);
                }),
        connect(m, &QAbstractItemModel::columnsInserted, this,
                [this](const QModelIndex&, int first, int last) { keptColumnsChanged(first, last - first + 1); }),
        connect(m, &QAbstractItemModel::columnsRemoved, this,
                [this](const QModelIndex&, int first, int last) { keptColumnsChanged(first, first - last - 1); }),
        // Clearing the table's contents clears the kept texts with them.
        connect(m, &QAbstractItemModel::modelReset, this, [this] {
            kept_.clear();
            keptRows_ = keptColumns_ = 0;
            madeRowsEnd_ = 0;
            madeRowsShape_ = rowCount();
        }),
        connect(m, &QAbstractItemModel::layoutChanged, this, [this] { madeRowsEnd_ = kUnknownRows; }),
    };
}

// The table clears its model after this grid's own members are gone. Each of
// the grid's own connections goes by itself, which costs far less than
// looking through every connection the model has.
GridCtrl::~GridCtrl() {
    for (const QMetaObject::Connection& c : modelConnections_) disconnect(c);
}

// The column need not exist yet. Styles skipped on the way to it are filled with defaults, which
// are editable and uncoloured.
void GridCtrl::setColumnStyle(int column, const CellStyle& style) {
    if (column < 0) return;
    if (static_cast<size_t>(column) >= columnStyles_.size()) columnStyles_.resize(static_cast<size_t>(column) + 1);
    columnStyles_[static_cast<size_t>(column)] = style;
    viewport()->update();
}

QTableWidgetItem* GridCtrl::item(int row, int column) const {
    // Handing out a cell to change is what makes it; the grid reads the same either way.
    return const_cast<GridCtrl*>(this)->madeCell(row, column);
}

void GridCtrl::setRowCount(int rows) {
    const int before = rowCount();
    QTableWidget::setRowCount(rows);
    // Unheard (the model's signals blocked), the rows came or went at the end,
    // which leaves the cells of the others where they were.
    if (madeRowsShape_ == before) madeRowsShape_ = rowCount();
    // Does nothing when the model's signals were heard, because the handlers have already brought
    // the store to the new shape.
    fitKept();
}

void GridCtrl::setColumnCount(int columns) {
    QTableWidget::setColumnCount(columns);
    fitKept();
}

const QString* GridCtrl::keptText(int row, int column) const {
    fitKept();
    return keptFittedText(row, column);
}

const QString* GridCtrl::keptFittedText(int row, int column) const {
    if (kept_.empty()) return nullptr;
    const QString& text = kept_[keptIndex(row, column, keptColumns_)];
    // A null string means that no text is kept, so the caller falls back to the column's default.
    return text.isNull() ? nullptr : &text;
}

void GridCtrl::keepText(int row, int column, const QString& text) {
    fitKept();
    keepFittedText(row, column, text);
}

void GridCtrl::keepFittedText(int row, int column, const QString& text) {
    // The store is allocated in full on the first text that is not empty; clearing cells in a grid
    // without kept texts therefore costs nothing. The row and column must lie inside the grid, as
    // the index is not checked here.
    if (kept_.empty()) {
        if (text.isEmpty()) return;
        keptRows_ = rowCount();
        keptColumns_ = columnCount();
        kept_.resize(static_cast<size_t>(keptRows_) * static_cast<size_t>(keptColumns_));
    }
    // An empty text is kept as none: the cell shows its column's.
    QString& slot = kept_[keptIndex(row, column, keptColumns_)];
    if (text.isEmpty()) slot.clear();
    else slot = text;
}

void GridCtrl::keptRowsInserted(int first, int last) {
    if (kept_.empty()) return;
    const int count = last - first + 1;
    // If the store's old row count plus the new rows does not match the table, an earlier change
    // went unheard and the exact place is lost, so the store is only fitted at its end.
    if (keptRows_ + count != rowCount() || first > keptRows_) return fitKept();
    const auto width = static_cast<std::ptrdiff_t>(keptColumns_);
    // The store runs row by row, so whole rows are one block. With 3 columns, inserting rows 2 and
    // 3 puts 6 empty texts at position 6.
    kept_.insert(kept_.begin() + first * width, static_cast<size_t>(count * width), QString());
    keptRows_ += count;
}

void GridCtrl::keptRowsRemoved(int first, int last) {
    if (kept_.empty()) return;
    const int count = last - first + 1;
    if (keptRows_ - count != rowCount() || last >= keptRows_) return fitKept();
    const auto width = static_cast<std::ptrdiff_t>(keptColumns_);
    // The same block arithmetic as for inserting: with 3 columns, removing rows 2 and 3 erases
    // positions 6 to 11.
    kept_.erase(kept_.begin() + first * width, kept_.begin() + (last + 1) * width);
    keptRows_ -= count;
}

void GridCtrl::keptColumnsChanged(int first, int count) {
    if (kept_.empty()) return;
    if (keptColumns_ + count != columnCount()) return fitKept();
    // Columns before the change stay, those after it move by count, removed ones go.
    reshapeKept(keptRows_, keptColumns_ + count, [first, count](int c) {
        if (c < first) return c;
        return count < 0 && c < first - count ? -1 : c + count;
    });
}

// Shifts the mark only when it is known and the row counts agree; otherwise it becomes unknown,
// which makes callers ask the table for each cell. With a mark of 10, removing rows 4 to 6 gives
// 7, and removing rows 8 to 12 gives max(8, 5) = 8. Changes at or past the mark leave it alone.
void GridCtrl::madeRowsMoved(int first, int count) {
    const int rows = rowCount();
    const bool heard = madeRowsEnd_ != kUnknownRows && madeRowsShape_ + count == rows;
    madeRowsShape_ = rows;
    if (!heard) {
        madeRowsEnd_ = kUnknownRows;
    } else if (first < madeRowsEnd_) {
        madeRowsEnd_ = count > 0 ? madeRowsEnd_ + count : std::max(first, madeRowsEnd_ + count);
    }
}

// Const because readers call it too, so the store and its shape are mutable. With an unchanged
// width, adding or cutting rows at the end moves no text and a resize is enough. A new width
// shifts the start of each later row, so the store is rebuilt.
void GridCtrl::fitKept() const {
    if (kept_.empty() || (keptRows_ == rowCount() && keptColumns_ == columnCount())) return;
    const int rows = rowCount();
    const int columns = columnCount();
    if (columns == keptColumns_) {
        kept_.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
        keptRows_ = rows;
        return;
    }
    reshapeKept(rows, columns, [columns](int c) { return c < columns ? c : -1; });
}

// The texts are moved, not copied, so the old store is of no use afterwards. The places columnOf
// returns must be below columns and differ from one another, or texts would overwrite each other.
void GridCtrl::reshapeKept(int rows, int columns, const std::function<int(int)>& columnOf) const {
    std::vector<QString> reshaped(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int r = 0; r < std::min(rows, keptRows_); ++r)
        for (int c = 0; c < keptColumns_; ++c)
            if (const int to = columnOf(c); to >= 0)
                reshaped[keptIndex(r, to, columns)] = std::move(kept_[keptIndex(r, c, keptColumns_)]);
    kept_ = std::move(reshaped);
    keptRows_ = rows;
    keptColumns_ = columns;
}

void GridCtrl::setFixedRowCount(int rows) {
    fixedRows_ = rows;
    applyFlagsToMadeCells();
}

void GridCtrl::setFixedColumnCount(int columns) {
    fixedColumns_ = columns;
    applyFlagsToMadeCells();
}

// Visits only cells that exist; the others take their state from the grid's settings when they are
// read or made.
void GridCtrl::applyFlagsToMadeCells() {
    asProgram(filling_, [this] {
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                if (QTableWidgetItem* it = cell(r, c)) applyFlags(*it, r, c);
    });
    viewport()->update();
}

Qt::ItemFlags GridCtrl::flagsFor(int row, int column, bool check, bool readOnly) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A check cell becomes checkable instead of editable, so the user can switch the box but not
    // type over its text.
    if (editable_ && !isFixedCell(row, column) && !readOnly) flags |= check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

void GridCtrl::applyFlags(QTableWidgetItem& it, int row, int column) {
    const Qt::ItemFlags flags =
        flagsFor(row, column, it.data(Qt::CheckStateRole).isValid(), readOnlyMark(it, row, column));
    // setFlags announces a change even when the flags are the same, so equal flags are skipped.
    if (it.flags() != flags) it.setFlags(flags);
    if (isFixedCell(row, column) && !it.data(Qt::BackgroundRole).isValid()) it.setBackground(kFixedCellColour);
}

bool GridCtrl::readOnlyMark(const QTableWidgetItem& it, int row, int column) const {
    const QVariant own = it.data(kReadOnlyRole);
    if (own.isValid()) return own.toBool();
    const CellStyle* style = styleOf(row, column);
    return style && style->readOnly;
}

bool GridCtrl::inGrid(int row, int column) const {
    return row >= 0 && column >= 0 && row < rowCount() && column < columnCount();
}

QTableWidgetItem* GridCtrl::cell(int row, int column) const {
    // The base class's item() is named outright, because the grid's own item() would make the
    // cell.
    return inGrid(row, column) ? QTableWidget::item(row, column) : nullptr;
}

QTableWidgetItem* GridCtrl::madeCell(int row, int column) {
    if (!inGrid(row, column)) return nullptr;
    if (QTableWidgetItem* it = QTableWidget::item(row, column)) return it;
    return makeCell(row, column, nullptr);
}

QTableWidgetItem* GridCtrl::makeCell(int row, int column, const QString* text) {
    // Filled before it joins the table, so the view hears of it once. The cell
    // keeps only what differs from its column's style.
    auto* it = new QTableWidgetItem(kMadeType);
    // A given text wins over the kept one, and the kept one over the default row number.
    QString shown = text ? *text : defaultText(row, column);
    if (!text) {
        if (const QString* own = keptText(row, column)) shown = *own;
    }
    // From here on the item owns the text, so the kept copy is dropped and cannot come back as a
    // stale value. It was copied into shown before this.
    if (!kept_.empty()) keepText(row, column, {});
    if (!shown.isEmpty()) it->setText(shown);
    const CellStyle* style = styleOf(row, column);
    it->setFlags(flagsFor(row, column, false, style && style->readOnly));
    if (isFixedCell(row, column)) it->setBackground(kFixedCellColour);
    // The row is noted by hand because the model's signals are blocked below and the itemChanged
    // handler will not hear of this cell.
    noteMadeRow(row);
    asProgram(filling_, [&] {
        const QSignalBlocker quiet(model());
        QTableWidget::setItem(row, column, it);
    });
    viewport()->update();
    return it;
}

// The pointer leads into columnStyles_, so it must not be held across a setColumnStyle call, which
// may move the styles.
const GridCtrl::CellStyle* GridCtrl::styleOf(int row, int column) const {
    if (row < fixedRows_ || column < 0 || static_cast<size_t>(column) >= columnStyles_.size()) return nullptr;
    return &columnStyles_[static_cast<size_t>(column)];
}

QColor GridCtrl::defaultBackground(int row, int column) const {
    if (isFixedCell(row, column)) return kFixedCellColour;
    const CellStyle* style = styleOf(row, column);
    return style ? style->background : QColor();
}

QString GridCtrl::defaultText(int row, int column) const {
    // The number is the plain row index, fixed rows included: with one fixed row, the first row
    // below it shows 1.
    return numbered(row, column) ? QString::number(row) : QString();
}

bool GridCtrl::numbered(int row, int column) const {
    const CellStyle* style = styleOf(row, column);
    return style && style->rowNumbers;
}

QString GridCtrl::unmadeText(int row, int column) const {
    const QString* own = keptText(row, column);
    return own ? *own : defaultText(row, column);
}

bool GridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A call from code passes AllEditTriggers and opens whatever triggers are set. A read-only
    // cell is refused before it is made, and any other is made first so that the editor works on
    // an item with the grid's flags.
    const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (opens && index.isValid() && !cell(index.row(), index.column())) {
        if (isItemReadOnly(index.row(), index.column())) return false;
        madeCell(index.row(), index.column());
    }
    return QTableWidget::edit(index, trigger, event);
}

bool GridCtrl::setItemText(int row, int column, const QString& text) {
    if (!inGrid(row, column)) return false;
    if (QTableWidgetItem* it = QTableWidget::item(row, column)) {
        asProgram(filling_, [&] { it->setText(text); });
    } else if (!numbered(row, column)) {
        // A text alone needs no cell: the grid keeps it and the delegate shows it.
        keepText(row, column, text);
        if (isVisible()) viewport()->update();
    } else {
        // An empty kept text counts as none and would bring the row number back. A numbered column
        // therefore puts its text into a real cell, which can also hold an empty one.
        makeCell(row, column, &text);
    }
    return true;
}

QString GridCtrl::getItemText(int row, int column) const {
    if (!inGrid(row, column)) return {};
    QTableWidgetItem* it = QTableWidget::item(row, column);
    return it ? it->text() : unmadeText(row, column);
}

void GridCtrl::setColumnTexts(int column, int firstRow, std::span<const QString> texts) {
    if (column < 0 || column >= columnCount() || firstRow < 0) return;
    int rows = rowCount();
    // Rows at or past this mark hold no items, so for them the table lookup is skipped. An unknown
    // mark is the largest int, which makes each row ask.
    int made = madeRowsEnd();
    fitKept();
    bool kept = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        if (row >= rows) break;
        if ((row < made && QTableWidget::item(row, column)) || numbered(row, column)) {
            setItemText(row, column, texts[i]);
            // Whoever heard of the changed cell may have changed the grid.
            if (column >= columnCount()) break;
            rows = rowCount();
            made = madeRowsEnd();
            fitKept();
        } else {
            keepFittedText(row, column, texts[i]);
            kept = true;
        }
    }
    // The kept texts are drawn by the delegate and the model knows nothing of them, so one repaint
    // is asked for after the whole column.
    if (kept && isVisible()) viewport()->update();
}

std::vector<QString> GridCtrl::columnTexts(int column, int firstRow, int count) const {
    std::vector<QString> texts;
    if (column < 0 || column >= columnCount() || firstRow < 0 || count <= 0) return texts;
    // Taking the smaller count before adding avoids overflow for a very large count. With 10 rows,
    // firstRow 7 and count 5 the end is 10 and three texts come back; a firstRow past the end
    // gives an empty list.
    const int end = firstRow + std::min(count, rowCount() - firstRow);
    texts.reserve(static_cast<size_t>(std::max(end - firstRow, 0)));
    const int made = madeRowsEnd();
    fitKept();
    for (int row = firstRow; row < end; ++row) {
        if (const QTableWidgetItem* it = row < made ? QTableWidget::item(row, column) : nullptr) {
            texts.push_back(it->text());
        } else if (const QString* own = keptFittedText(row, column)) {
            texts.push_back(*own);
        } else {
            texts.push_back(defaultText(row, column));
        }
    }
    return texts;
}

void GridCtrl::setEditable(bool editable) {
    editable_ = editable;
    applyFlagsToMadeCells();
}

void GridCtrl::setItemReadOnly(int row, int column, bool readOnly) {
    if (QTableWidgetItem* it = madeCell(row, column)) {
        asProgram(filling_, [&] {
            // The mark is stored even when it is false, so a single cell can be opened in a column
            // whose style is read-only.
            it->setData(kReadOnlyRole, readOnly);
            applyFlags(*it, row, column);
        });
    }
}

bool GridCtrl::isItemReadOnly(int row, int column) const {
    if (!inGrid(row, column)) return true;
    // A made cell is judged by its flags, which already combine the grid's, the column's and its
    // own settings. A check cell counts as writable although its text is not.
    if (QTableWidgetItem* it = cell(row, column)) return !(it->flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    const CellStyle* style = styleOf(row, column);
    return !editable_ || isFixedCell(row, column) || (style && style->readOnly);
}

void GridCtrl::setCellCheck(int row, int column, bool checked) {
    if (QTableWidgetItem* it = madeCell(row, column)) {
        asProgram(filling_, [&] {
            // The check state must be set before the flags, since applyFlags tells a check cell by
            // a valid state. An unchecked box has a valid state too, so it stays a check cell.
            it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            applyFlags(*it, row, column);
        });
    }
}

bool GridCtrl::isCheckCell(int row, int column) const {
    QTableWidgetItem* it = cell(row, column);
    return it && it->data(Qt::CheckStateRole).isValid();
}

bool GridCtrl::getCellCheck(int row, int column) const {
    QTableWidgetItem* it = cell(row, column);
    return it && it->checkState() == Qt::Checked;
}

void GridCtrl::setCellCombo(int row, int column, const QStringList& options) {
    // An empty list is still a valid value, so it overrides the column's choices and gives the
    // cell a plain text editor.
    if (QTableWidgetItem* it = madeCell(row, column)) asProgram(filling_, [&] { it->setData(kOptionsRole, options); });
}

QStringList GridCtrl::cellOptions(int row, int column) const {
    if (!inGrid(row, column)) return {};
    if (QTableWidgetItem* it = cell(row, column)) {
        const QVariant own = it->data(kOptionsRole);
        if (own.isValid()) return own.toStringList();
    }
    const CellStyle* style = styleOf(row, column);
    return style ? style->options : QStringList();
}

void GridCtrl::setItemBkColour(int row, int column, const QColor& colour) {
    if (QTableWidgetItem* it = madeCell(row, column)) asProgram(filling_, [&] { it->setBackground(colour); });
}

void GridCtrl::setItemFgColour(int row, int column, const QColor& colour) {
    if (QTableWidgetItem* it = madeCell(row, column)) asProgram(filling_, [&] { it->setForeground(colour); });
}

QColor GridCtrl::itemBkColour(int row, int column) const {
    if (!inGrid(row, column)) return {};
    QTableWidgetItem* it = cell(row, column);
    if (it && it->data(Qt::BackgroundRole).isValid()) return it->background().color();
    const QColor background = defaultBackground(row, column);
    // A cell without any colour reads as the default brush's colour, not as an invalid one; only a
    // place outside the grid gives an invalid colour.
    return background.isValid() ? background : QBrush().color();
}

QColor GridCtrl::itemFgColour(int row, int column) const {
    if (!inGrid(row, column)) return {};
    QTableWidgetItem* it = cell(row, column);
    // Column styles carry no text colour, so a cell not yet made reads as the default brush's
    // colour.
    return it ? it->foreground().color() : QBrush().color();
}

}  // namespace trov::qt
