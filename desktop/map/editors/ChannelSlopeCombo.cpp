/*
 * Gives the row of the channel's own profile its readable text in both places where it shows: the
 * open list, painted by a delegate, and the text the combo box reports for a row. Both ask
 * isCurrentProfileRow, so they agree on which row it is. Other rows go on to the list's earlier
 * delegate or to the base class.
 */
#include "desktop/map/editors/ChannelSlopeCombo.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "desktop/map/editors/ChannelEdit.h"

namespace {

constexpr int kTextGap = 19;  // as the list sets its texts past the icon

// Paints the row of the channel's own profile with its own text, every other row as the list does.
class CurrentEntryDelegate : public QStyledItemDelegate {
public:
    CurrentEntryDelegate(ChannelSlopeCombo& combo, QAbstractItemDelegate* rows)
        : QStyledItemDelegate(&combo), combo_(combo), rows_(rows) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!index.isValid() || !combo_.isCurrentProfileRow(index.row())) {
            rows_->paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, selected ? Qt::black : Qt::white);
        painter->setPen(selected ? Qt::white : Qt::black);
        painter->drawText(option.rect.adjusted(kTextGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          channel_edit::kCurrentProfileEntry);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return rows_->sizeHint(option, index);
    }

private:
    ChannelSlopeCombo& combo_;
    QAbstractItemDelegate* rows_;
};

}  // namespace

ChannelSlopeCombo::ChannelSlopeCombo(QWidget* parent) : CMultiSubCombo(parent) {
    // itemDelegate() is evaluated before the new delegate is set, so the wrapper holds the earlier
    // one; fetched afterwards, it would forward to itself without end.
    setItemDelegate(new CurrentEntryDelegate(*this, itemDelegate()));
    setListsScratchSlope(true);
}

bool ChannelSlopeCombo::isCurrentProfileRow(int row) const {
    const auto e = entry(row);
    // Only a file at the top level counts, so one of the same name inside a folder keeps its own
    // text.
    return e && !e->isFolder && e->level == 0 && channel_edit::isCurrentProfileEntry(e->name);
}

std::optional<QString> ChannelSlopeCombo::shownText(int row) const {
    if (isCurrentProfileRow(row)) return QString(channel_edit::kCurrentProfileEntry);
    return CMultiSubCombo::shownText(row);
}
