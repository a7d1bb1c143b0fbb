/*
 * Shows a tree of files and folders as the flat rows of a combo box. The rows and tree_ are kept
 * in step in both directions: rowInserted and rowRemoved put a change into the list, while changes
 * the owner makes to the list are passed on to tree_ by model signals. The flag showing_ tells the
 * two apart, so that a change is not counted twice. Painting goes back to the entries by row
 * number, both in the popup's delegate and in the closed field. Choosing a folder opens the popup
 * again instead of ending the selection.
 */
#include "desktop/common/CMultiSubCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTimer>

#include <array>

#include "platform/qt/StandardIcons.h"

namespace {

constexpr int kTextGap = 19;  // icon to text, on top of the indent

// Icon and last name component, indented by level; selected entries white on black.
class MultiSubDelegate : public QStyledItemDelegate {
public:
    explicit MultiSubDelegate(CMultiSubCombo& combo) : QStyledItemDelegate(&combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto e = index.isValid() ? combo_.entry(index.row()) : std::nullopt;
        if (!e) return;
        const bool selected = option.state & QStyle::State_Selected;
        const QColor ink = selected ? Qt::white : Qt::black;
        const QColor paper = selected ? Qt::black : Qt::white;
        const QRect r = option.rect;
        painter->save();
        painter->fillRect(r, paper);
        painter->drawPixmap(r.left() + e->level * CMultiSubCombo::kIndent, r.top(), iconFor(*e));
        QRect text = r;
        text.setLeft(r.left() + e->level * CMultiSubCombo::kIndent + kTextGap);
        painter->setPen(ink);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(e->shownName()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), CMultiSubCombo::kItemHeight};
    }

private:
    // Made at the first paint, not at every entry's: the style reads its picture files each time it is asked.
    const QPixmap& iconFor(const MultiSubEntry& e) const {
        // Mutable because paint is const; the three pictures are then kept as long as the
        // delegate.
        if (!icons_) {
            const QStyle& style = *QApplication::style();
            const auto picture = [&style](QStyle::StandardPixmap p, QSize size) {
                return trov::qt::standardIcon(style, p).pixmap(size);
            };
            icons_ = std::array<QPixmap, 3>{picture(QStyle::SP_FileIcon, {16, 15}),
                                            picture(QStyle::SP_DirClosedIcon, {17, 15}),
                                            picture(QStyle::SP_DirOpenIcon, {17, 15})};
        }
        // Order as built above: 0 file, 1 closed folder, 2 open folder.
        return (*icons_)[!e.isFolder ? 0 : e.expanded ? 2 : 1];
    }

    const CMultiSubCombo& combo_;
    mutable std::optional<std::array<QPixmap, 3>> icons_;
};

}  // namespace

CMultiSubCombo::CMultiSubCombo(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new MultiSubDelegate(*this));
    // Rows the owner adds or takes away itself keep the tree in step, before the list reports them.
    QAbstractItemModel* rows = model();
    // Both ends are inclusive: first 3 and last 5 make 5 - 3 + 1 = 3 rows.
    connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int first, int last) {
        if (!showing_) tree_.ownerInserted(first, last - first + 1);
    });
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (!showing_) tree_.ownerRemoved(first, last - first + 1);
    });
    // Sent after the reset, so count() is already the new number of rows.
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { tree_.ownerReset(count()); });
}

// The base class is destroyed after tree_, and the model may still signal then; the lambdas must
// not run any more.
CMultiSubCombo::~CMultiSubCombo() { disconnect(model(), nullptr, this, nullptr); }

void CMultiSubCombo::rowInserted(int row, const MultiSubEntry& entry) {
    // insertItem emits the model's signal before it returns, so the flag has to be set around the
    // call; the rollback restores the earlier value on every way out.
    const QScopedValueRollback<bool> showing(showing_, true);
    insertItem(row, QString::fromStdString(entry.shownName()));
}

void CMultiSubCombo::rowRemoved(int row) {
    const QScopedValueRollback<bool> showing(showing_, true);
    removeItem(row);
}

// The model's data stays as it is: only the row is repainted, and the closed field too when it
// shows that row.
void CMultiSubCombo::rowChanged(int row) {
    const QModelIndex index = model()->index(row, modelColumn());
    view()->update(index);
    if (row == currentIndex()) update();
}

int CMultiSubCombo::averageCharWidth() const { return fontMetrics().averageCharWidth(); }

// True only when a file was chosen.
bool CMultiSubCombo::onSelect() {
    const int index = currentIndex();
    switch (tree_.choose(index)) {
        case MultiSubTree::Choice::None: return false;
        case MultiSubTree::Choice::File: return true;
        case MultiSubTree::Choice::Folder: break;
    }
    // choose may have changed the rows, so the selection is set back to the row number taken
    // before it.
    setCurrentIndex(index);
    // Dropped down again once the closing popup has gone.
    QTimer::singleShot(0, this, &QComboBox::showPopup);
    return false;
}

int CMultiSubCombo::selectFile(const std::string& relativeName) {
    const int row = tree_.locateFile(relativeName);
    // A negative row means not found and leaves the selection alone.
    if (row >= 0) setCurrentIndex(row);
    return row;
}

void CMultiSubCombo::setDroppedWidth(int width) { view()->setMinimumWidth(width); }

void CMultiSubCombo::paintEvent(QPaintEvent*) {
    // The closed list shows the entry without icon or indentation, black on white.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Without text and icon the style draws just the frame and arrow; the text follows below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, Qt::white);
    if (const auto text = shownText(currentIndex())) {
        painter.setPen(Qt::black);
        painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter, *text);
    }
}

std::optional<QString> CMultiSubCombo::shownText(int row) const {
    if (const auto e = entry(row)) return QString::fromStdString(e->shownName());
    return std::nullopt;
}
