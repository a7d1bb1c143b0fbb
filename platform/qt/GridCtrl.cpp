#include "platform/qt/GridCtrl.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace trov::qt {

namespace {

constexpr int kReadOnlyRole = Qt::UserRole + 1;
constexpr int kOptionsRole = Qt::UserRole + 2;
const QColor kFixedColour(0xd4, 0xd0, 0xc8);

// Edits drop-down cells with a combo box, all others as text.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QStringList options = index.data(kOptionsRole).toStringList();
        if (options.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->addItems(options);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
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
};

}  // namespace

GridCtrl::GridCtrl(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_) emit cellEdited(item->row(), item->column());
    });
}

void GridCtrl::setRowCount(int rows) {
    QTableWidget::setRowCount(rows);
    fillCells();
}

void GridCtrl::setColumnCount(int columns) {
    QTableWidget::setColumnCount(columns);
    fillCells();
}

void GridCtrl::setFixedRowCount(int rows) {
    fixedRows_ = rows;
    fillCells();
}

void GridCtrl::setFixedColumnCount(int columns) {
    fixedColumns_ = columns;
    fillCells();
}

// Every cell holds an item, so colours and flags can be set before any text.
void GridCtrl::fillCells() {
    filling_ = true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            if (!item(r, c)) setItem(r, c, new QTableWidgetItem);
            applyFlags(r, c);
        }
    filling_ = false;
}

void GridCtrl::applyFlags(int row, int column) {
    QTableWidgetItem* it = item(row, column);
    if (!it) return;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool fixed = isFixedCell(row, column);
    const bool check = it->data(Qt::CheckStateRole).isValid();
    const bool editable = editable_ && !fixed && !it->data(kReadOnlyRole).toBool();
    if (editable) flags |= check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    it->setFlags(flags);
    if (fixed && !it->data(Qt::BackgroundRole).isValid()) it->setBackground(kFixedColour);
}

QTableWidgetItem* GridCtrl::cell(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return item(row, column);
}

bool GridCtrl::setItemText(int row, int column, const QString& text) {
    QTableWidgetItem* it = cell(row, column);
    if (!it) return false;
    filling_ = true;
    it->setText(text);
    filling_ = false;
    return true;
}

QString GridCtrl::getItemText(int row, int column) const {
    QTableWidgetItem* it = cell(row, column);
    return it ? it->text() : QString();
}

void GridCtrl::setEditable(bool editable) {
    editable_ = editable;
    fillCells();
}

void GridCtrl::setItemReadOnly(int row, int column, bool readOnly) {
    if (QTableWidgetItem* it = cell(row, column)) {
        it->setData(kReadOnlyRole, readOnly);
        applyFlags(row, column);
    }
}

bool GridCtrl::isItemReadOnly(int row, int column) const {
    QTableWidgetItem* it = cell(row, column);
    return !it || !(it->flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
}

void GridCtrl::setCellCheck(int row, int column, bool checked) {
    if (QTableWidgetItem* it = cell(row, column)) {
        filling_ = true;
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        applyFlags(row, column);
        filling_ = false;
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
    if (QTableWidgetItem* it = cell(row, column)) it->setData(kOptionsRole, options);
}

QStringList GridCtrl::cellOptions(int row, int column) const {
    QTableWidgetItem* it = cell(row, column);
    return it ? it->data(kOptionsRole).toStringList() : QStringList();
}

void GridCtrl::setItemBkColour(int row, int column, const QColor& colour) {
    if (QTableWidgetItem* it = cell(row, column)) it->setBackground(colour);
}

void GridCtrl::setItemFgColour(int row, int column, const QColor& colour) {
    if (QTableWidgetItem* it = cell(row, column)) it->setForeground(colour);
}

QColor GridCtrl::itemBkColour(int row, int column) const {
    QTableWidgetItem* it = cell(row, column);
    return it ? it->background().color() : QColor();
}

QColor GridCtrl::itemFgColour(int row, int column) const {
    QTableWidgetItem* it = cell(row, column);
    return it ? it->foreground().color() : QColor();
}

}  // namespace trov::qt
