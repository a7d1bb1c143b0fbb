#pragma once
// The cell editor of the record parameter tables: a drop-down list for a cell
// whose model offers choices (RecordParameterModel::ChoicesRole), the line
// editor of the view for the others.

#include <QStyledItemDelegate>

class ChoiceCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
