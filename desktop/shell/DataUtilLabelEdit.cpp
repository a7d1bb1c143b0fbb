/*
 * Reports an edit at most once through onEnd_: createEditor clears ended_, and setModelData or
 * closeEditor, whichever comes first, sets it.
 */
#include "desktop/shell/DataUtilLabelEdit.h"

#include <QLineEdit>

DataUtilLabelEdit::DataUtilLabelEdit(EndHandler onEnd, QObject* parent)
    : QStyledItemDelegate(parent), onEnd_(std::move(onEnd)) {
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this] {
        // After a commit the flag is already set, so only a close without one reports nullopt.
        if (ended_) return;
        ended_ = true;
        onEnd_(editing_, std::nullopt);
    });
}

QWidget* DataUtilLabelEdit::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    editing_ = index;
    ended_ = false;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void DataUtilLabelEdit::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    if (ended_) return;
    // Set before the call, so a closeEditor raised while onEnd_ runs is not taken for a cancel.
    ended_ = true;
    const auto* line = qobject_cast<QLineEdit*>(editor);
    onEnd_(index, line ? line->text() : QString());
}
