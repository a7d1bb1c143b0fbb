/*
 * Paints an item model as a plain grid of one-line text cells. Column widths and row heights live
 * in two vectors, and a flat row-by-column cache holds the laid-out text; all three must match the
 * model's counts, which the model's signals keep up to date. Positions are not stored: painting,
 * cell rectangles and the size hint each add up the sizes from the top left of the contents area.
 */
#include "platform/qt/ModelTable.h"

#include <QAbstractItemModel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace trov::qt {

namespace {

// The grid line each cell keeps at its right and bottom.
constexpr int kGridLine = 1;

}  // namespace

ModelTable::ModelTable(QWidget* parent) : QFrame(parent) {
    // The frame an item view has.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

ModelTable::~ModelTable() = default;

void ModelTable::setModel(QAbstractItemModel* model) {
    // Without this the previous model's signals would go on resizing and repainting this table.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        // Changed data needs only a repaint: shapedText compares the text and lays it out again
        // where it differs.
        const auto changed = [this] { update(); };
        // Sizes belong to positions, not to the model's columns: after an insert at the front,
        // widths 50 and 80 stay first and second, and the new default goes last.
        const auto counts = [this] {
            followCounts();
            update();
        };
        connect(model_, &QAbstractItemModel::modelReset, this, [this] {
            resetSizes();
            update();
        });
        connect(model_, &QAbstractItemModel::dataChanged, this, changed);
        connect(model_, &QAbstractItemModel::layoutChanged, this, counts);
        connect(model_, &QAbstractItemModel::rowsInserted, this, counts);
        connect(model_, &QAbstractItemModel::rowsRemoved, this, counts);
        connect(model_, &QAbstractItemModel::columnsInserted, this, counts);
        connect(model_, &QAbstractItemModel::columnsRemoved, this, counts);
    }
    resetSizes();
    update();
}

int ModelTable::defaultColumnWidth() const {
    return style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeHorizontal, nullptr, this);
}

int ModelTable::defaultRowHeight() const {
    // An item view's rows: its header's default, never lower than a line of text with the header's margins.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return std::max(style()->pixelMetric(QStyle::PM_HeaderDefaultSectionSizeVertical, nullptr, this),
                    fontMetrics().height() + margins);
}

// Clearing first makes followCounts fill every entry with the default, so widths set earlier are
// lost.
void ModelTable::resetSizes() {
    columnWidths_.clear();
    rowHeights_.clear();
    followCounts();
}

void ModelTable::followCounts() {
    const int rows = model_ ? model_->rowCount() : 0;
    const int columns = model_ ? model_->columnCount() : 0;
    columnWidths_.resize(static_cast<std::size_t>(columns), defaultColumnWidth());
    rowHeights_.resize(static_cast<std::size_t>(rows), defaultRowHeight());
    // The cache is emptied even when the counts are unchanged, since a new order or column count
    // moves cells: row 1, column 0 is entry 3 with three columns but entry 4 with four.
    shaped_.clear();
    shaped_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
}

void ModelTable::changeEvent(QEvent* event) {
    // A cached layout keeps the font it was made with, and shapedText compares only the text, so a
    // new font has to drop the layouts here.
    if (event->type() == QEvent::FontChange)
        for (ShapedText& shaped : shaped_) shaped = {};
    QFrame::changeEvent(event);
}

// Lays a cell's text out on first use and again when the text differs. Row and column must be in
// range, as nothing is checked here. The reference holds until the cell's text changes or the
// cache is emptied.
const QTextLayout& ModelTable::shapedText(int row, int column, const QString& text) const {
    ShapedText& shaped = shaped_[static_cast<std::size_t>(row) * columnWidths_.size() + static_cast<std::size_t>(column)];
    if (!shaped.layout || shaped.text != text) {
        shaped.text = text;
        shaped.layout = std::make_unique<QTextLayout>(text, font());
        shaped.layout->setCacheEnabled(true);
        shaped.layout->beginLayout();
        shaped.layout->createLine();
        shaped.layout->endLayout();
    }
    return *shaped.layout;
}

int ModelTable::columnWidth(int column) const {
    return column >= 0 && column < static_cast<int>(columnWidths_.size()) ? columnWidths_[static_cast<std::size_t>(column)]
                                                                         : 0;
}

int ModelTable::rowHeight(int row) const {
    return row >= 0 && row < static_cast<int>(rowHeights_.size()) ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void ModelTable::setColumnWidth(int column, int width) {
    if (column < 0 || column >= static_cast<int>(columnWidths_.size()) || width < 0) return;
    columnWidths_[static_cast<std::size_t>(column)] = width;
    update();
}

// Shared by column sizing and painting, so that a column fitted to its contents has room for its
// widest text.
int ModelTable::textMargin() const { return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1; }

void ModelTable::resizeColumnsToContents() {
    if (!model_) return;
    const int margins = 2 * textMargin();
    for (int c = 0; c < static_cast<int>(columnWidths_.size()); ++c) {
        int widest = 0;
        for (int r = 0; r < static_cast<int>(rowHeights_.size()); ++r) {
            const QString text = model_->index(r, c).data().toString();
            // A line's advance is the text's, as the font's measures give it.
            const qreal advance = text.isEmpty() ? 0 : shapedText(r, c, text).lineAt(0).horizontalAdvance();
            // Rounding up keeps the widest text from being cut short: with a margin of 3, an
            // advance of 40.3 gives 41 + 6 = 47, and 48 with the grid line. Painting takes off the
            // line and margins and has 41 left.
            widest = std::max(widest, static_cast<int>(std::ceil(advance)) + margins);
        }
        columnWidths_[static_cast<std::size_t>(c)] = widest + kGridLine;
    }
    update();
}

// The rectangle leaves out the cell's grid line: with widths 50 and 80 and rows of 20, cell (1, 1)
// starts 50 right and 20 down and measures 79 by 19. Positions out of range give a null rectangle.
QRect ModelTable::cellRect(int row, int column) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(rowHeights_.size()) ||
        column >= static_cast<int>(columnWidths_.size()))
        return {};
    const auto rowAt = rowHeights_.begin() + row;
    const auto columnAt = columnWidths_.begin() + column;
    const QPoint origin = contentsRect().topLeft();
    return {origin.x() + std::accumulate(columnWidths_.begin(), columnAt, 0),
            origin.y() + std::accumulate(rowHeights_.begin(), rowAt, 0), *columnAt - kGridLine, *rowAt - kGridLine};
}

QSize ModelTable::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {frame + std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0),
            frame + std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0)};
}

// Uses the model unchecked; paintEvent returns before its cell loop when there is none.
void ModelTable::paintCell(QPainter& painter, int row, int column, const QRect& cell) const {
    const QModelIndex index = model_->index(row, column);
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid()) painter.fillRect(cell, background.value<QBrush>());
    const QString text = index.data().toString();
    if (text.isEmpty()) return;
    const int margin = textMargin();
    const QRect room = cell.adjusted(margin, 0, -margin, 0);
    if (room.width() <= 0) return;
    const QFontMetrics metrics = fontMetrics();
    // One line, left and centred in its height, cut short with an ellipsis when it does not fit.
    const QTextLayout& layout = shapedText(row, column, text);
    const int top = room.top() + (room.height() - metrics.height()) / 2;
    painter.save();
    // Intersecting keeps the clip paintEvent set, so text stays off the frame too.
    painter.setClipRect(room, Qt::IntersectClip);
    // The layout is drawn from its top left, while drawText wants the baseline, hence the added
    // ascent for shortened text.
    if (layout.lineAt(0).naturalTextWidth() <= room.width())
        layout.draw(&painter, QPointF(room.left(), top));
    else
        painter.drawText(QPoint(room.left(), top + metrics.ascent()), metrics.elidedText(text, Qt::ElideRight, room.width()));
    painter.restore();
}

void ModelTable::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    // Set after the frame is drawn, so cells larger than the contents area cannot paint over it.
    painter.setClipRect(inside & event->rect());
    // Comes before the early return so that a table without cells still shows its background.
    painter.fillRect(inside, palette().base());
    if (!model_ || columnWidths_.empty() || rowHeights_.empty()) return;

    painter.setPen(palette().color(QPalette::Text));
    const int right = inside.left() + std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0);
    const int bottom = inside.top() + std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0);
    int y = inside.top();
    for (int r = 0; r < static_cast<int>(rowHeights_.size()); ++r) {
        const int height = rowHeights_[static_cast<std::size_t>(r)];
        int x = inside.left();
        for (int c = 0; c < static_cast<int>(columnWidths_.size()); ++c) {
            const int width = columnWidths_[static_cast<std::size_t>(c)];
            const QRect cell(x, y, width - kGridLine, height - kGridLine);
            // Cells outside the area to repaint are skipped, but their sizes still count towards
            // the positions of later ones.
            if (cell.intersects(event->rect())) paintCell(painter, r, c, cell);
            x += width;
        }
        y += height;
    }

    // The grid lines in the colour an item view takes from the style, each as a filled
    // strip one pixel wide: the same pixels as a line, without a span per pixel.
    QStyleOption option;
    option.initFrom(this);
    // The style hint is an int holding a colour with alpha, hence the cast and fromRgba.
    const QColor grid = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    int lineX = inside.left();
    for (const int width : columnWidths_) {
        lineX += width;
        // The line takes the last pixel of its column, which the cells left free: a first column
        // 50 wide has it at offset 49. Lines end with the last row and column, not at the widget's
        // edge.
        painter.fillRect(QRect(lineX - kGridLine, inside.top(), kGridLine, bottom - inside.top()), grid);
    }
    int lineY = inside.top();
    for (const int height : rowHeights_) {
        lineY += height;
        painter.fillRect(QRect(inside.left(), lineY - kGridLine, right - inside.left(), kGridLine), grid);
    }
}

}  // namespace trov::qt
