/*
 * Edits table cells with a drop-down list when the model supplies choices and with Qt's standard
 * editor otherwise. createEditor decides between them; the other two methods tell by the editor's
 * type, so they need not ask the model again.
 */
#include "desktop/common/ChoiceCellDelegate.h"

#include <QComboBox>

#include "desktop/common/RecordParameterModel.h"

QWidget* ChoiceCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    const QStringList choices = index.data(RecordParameterModel::ChoicesRole).toStringList();
    if (choices.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->addItems(choices);
    return combo;
}

void ChoiceCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The list is not editable, so setCurrentText can select an existing item but not add one; a
    // value outside the choices leaves the first item selected.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentText(index.data(Qt::EditRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void ChoiceCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
