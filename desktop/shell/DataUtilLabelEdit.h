#pragma once
// In-place editing of an item's name that leaves the decision to its owner:
// the typed text is handed over instead of being stored, and a cancelled edit
// is reported as no text, so the owner keeps or changes the name itself.

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class DataUtilLabelEdit : public QStyledItemDelegate {
    Q_OBJECT
public:
    using EndHandler = std::function<void(const QModelIndex& index, const std::optional<QString>& text)>;

    DataUtilLabelEdit(EndHandler onEnd, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    EndHandler onEnd_;
    mutable QPersistentModelIndex editing_;
    mutable bool ended_ = true;
};
