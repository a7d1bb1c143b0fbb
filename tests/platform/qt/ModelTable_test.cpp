/*
 * Checks ModelTable's sizes, painting and response to model changes, with a plain QTableView on
 * the same model as the measure for sizes. The helpers fill a QStandardItemModel, grab the shown
 * widget as an image and count the pixels that differ from a colour, so painting is judged by
 * rectangles taken from cellRect. The last test changes the model and the font step by step, and
 * its later checks depend on widths and pictures kept from earlier steps.
 */
#include "platform/qt/ModelTable.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

#include <vector>

#include "QtTestSupport.h"

using qt_testing::application;
using trov::qt::ModelTable;

namespace {

using Rows = std::vector<std::vector<QString>>;

// Needs at least one row, and the first row sets the column count, so no later row may be shorter.
// An invalid colour, the default, leaves the items without a background.
void fill(QStandardItemModel& model, const Rows& rows, const QColor& background = {}) {
    // Clearing resets the model, which a table already attached sees as a reset.
    model.clear();
    model.setRowCount(static_cast<int>(rows.size()));
    model.setColumnCount(static_cast<int>(rows.front().size()));
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c) {
            auto* item = new QStandardItem(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            if (background.isValid()) item->setBackground(background);
            model.setItem(r, c, item);
        }
}

// The events are processed so that pending layout and painting are done before the grab; the fixed
// format lets two shots be compared directly.
QImage shot(QWidget& widget) {
    widget.show();
    QCoreApplication::processEvents();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the rectangle that are not the colour.
int pixelsOtherThan(const QImage& image, const QRect& rect, const QColor& colour) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb()) ++n;
    return n;
}

QColor gridColour(const QWidget& widget) {
    QStyleOption option;
    option.initFrom(&widget);
    // The style hint comes back as a signed int holding the colour's bits, hence the cast.
    return QColor::fromRgba(static_cast<QRgb>(widget.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &widget)));
}

}  // namespace

// Rows and columns start as an item view has them; fitted columns show every text whole,
// never wider than an item view fits them.
TEST(ModelTable, SizesAsAnItemViewGivesThem) {
    application();
    const std::vector<Rows> cases = {
        {{"2 Year Simulation", "Value", "Units"}, {"Average Annual Sediment Yield", "", "ton/A"}},
        {{"a", "", "WWWWWWWWWWWWWWWWWWWWWWWW"}, {"", "", "i"}},
        {{"88888888"}, {"kg/m2  "}, {"t/acre  "}},
    };
    for (const Rows& rows : cases) {
        QStandardItemModel model;
        fill(model, rows);
        ModelTable table;
        table.setModel(&model);
        QTableView view;
        view.horizontalHeader()->hide();
        view.verticalHeader()->hide();
        view.setModel(&model);
        // Compared before any fitting, so these are the default sizes.
        for (int r = 0; r < model.rowCount(); ++r) EXPECT_EQ(table.rowHeight(r), view.rowHeight(r)) << r;
        for (int c = 0; c < model.columnCount(); ++c) EXPECT_EQ(table.columnWidth(c), view.columnWidth(c)) << c;

        table.resizeColumnsToContents();
        view.resizeColumnsToContents();
        const QFontMetrics metrics(table.font());
        for (int c = 0; c < model.columnCount(); ++c) {
            // Fitted columns may be narrower than the view's, but the loop below holds them to the
            // text plus a margin on both sides, counting trailing spaces as in "kg/m2  ".
            EXPECT_LE(table.columnWidth(c), view.columnWidth(c)) << c;
            for (int r = 0; r < model.rowCount(); ++r)
                EXPECT_LE(metrics.horizontalAdvance(model.index(r, c).data().toString()) + 2 * table.textMargin(),
                          table.cellRect(r, c).width())
                    << r << "," << c;
        }
        // The cells, their last grid line and the frame.
        EXPECT_EQ(table.sizeHint().width(), table.cellRect(0, model.columnCount() - 1).right() + 2 + table.frameWidth());
    }
}

// Each cell in its background with its text, the grid lines between, the view's base
// colour beyond the cells; a text too long for its cell ends short of the next one.
TEST(ModelTable, PaintsCellsGridAndBase) {
    application();
    const QColor yellow(255, 253, 141);
    QStandardItemModel model;
    fill(model, {{"Title", "", "A text far too long to be shown whole in a cell this narrow"}, {"x", "", "y"}}, yellow);
    ModelTable table;
    table.setModel(&model);
    table.resizeColumnsToContents();
    // Narrowed after the fitting, which would otherwise widen the column to the long text again.
    table.setColumnWidth(2, 60);
    // The extra 20 by 15 pixels leave a strip of base colour to the right and below for the last
    // two checks.
    table.resize(table.sizeHint() + QSize(20, 15));
    const QImage image = shot(table);

    const QRect title = table.cellRect(0, 0);
    const QRect empty = table.cellRect(0, 1);
    const QRect longText = table.cellRect(0, 2);
    EXPECT_EQ(pixelsOtherThan(image, empty, yellow), 0);
    EXPECT_GT(pixelsOtherThan(image, title, yellow), 0);
    // The text keeps its margins.
    const int m = table.textMargin();
    EXPECT_EQ(pixelsOtherThan(image, QRect(title.left(), title.top(), m, title.height()), yellow), 0);
    // The last m columns of the cell: with a margin of 3 and a right of 59, columns 57 to 59.
    EXPECT_EQ(pixelsOtherThan(image, QRect(longText.right() - m + 1, longText.top(), m, longText.height()), yellow), 0);
    EXPECT_GT(pixelsOtherThan(image, longText.adjusted(m, 0, -m, 0), yellow), 0);

    const QColor grid = gridColour(table);
    // The grid line lies just outside the cell's rectangle; the extra pixel of height takes in the
    // crossing with the line below.
    EXPECT_EQ(pixelsOtherThan(image, QRect(title.right() + 1, title.top(), 1, title.height() + 1), grid), 0);
    // One line under the whole row, through the grid line that closes the last column.
    EXPECT_EQ(pixelsOtherThan(image, QRect(title.left(), title.bottom() + 1, table.cellRect(0, 2).right() + 2 - title.left(), 1), grid), 0);
    const QRect last = table.cellRect(1, 2);
    const QRect beyond(last.right() + 2, table.contentsRect().top(), 10, 10);
    EXPECT_EQ(pixelsOtherThan(image, beyond, table.palette().base().color()), 0);
    EXPECT_EQ(pixelsOtherThan(image, QRect(last.left(), last.bottom() + 2, 10, 5), table.palette().base().color()), 0);
}

// The table follows its model: changed texts show, new rows come at the default height,
// a reset gives columns their default widths again.
TEST(ModelTable, FollowsItsModel) {
    application();
    QStandardItemModel model;
    fill(model, {{"one", "two"}});
    ModelTable table;
    table.setModel(&model);
    const int defaultWidth = table.columnWidth(0);
    table.resizeColumnsToContents();
    // If the fitted width equalled the default, the check after the reset would prove nothing.
    ASSERT_NE(table.columnWidth(0), defaultWidth);
    table.resize(table.sizeHint() + QSize(0, 40));
    const QImage before = shot(table);

    model.item(0, 1)->setText(QStringLiteral("three"));
    // The table is not told of the change; it has to repaint from the model's signal.
    EXPECT_NE(shot(table), before);
    // Texts measured and drawn in another font take its measures.
    const int narrow = table.columnWidth(1);
    table.resizeColumnsToContents();
    EXPECT_GT(table.columnWidth(1), narrow);
    const QImage changed = shot(table);
    QFont larger = table.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    table.setFont(larger);
    // Read before the new fitting, so it is still the width that fitted the normal font.
    const int normal = table.columnWidth(1);
    table.resizeColumnsToContents();
    // Half as wide again is enough to show the larger font was measured; exact doubling is not
    // expected, as rounding and margins need not follow the font.
    EXPECT_GT(table.columnWidth(1), normal * 3 / 2);
    // An empty QFont takes back the font set above, so the same widths and the same picture must
    // return.
    table.setFont(QFont());
    table.resizeColumnsToContents();
    EXPECT_EQ(table.columnWidth(1), normal);
    EXPECT_EQ(shot(table), changed);

    const int fitted = table.columnWidth(0);
    model.appendRow({new QStandardItem("new"), new QStandardItem("row")});
    EXPECT_EQ(table.rowHeight(1), table.rowHeight(0));
    EXPECT_EQ(table.columnWidth(0), fitted);
    // The model now has rows 0 and 1, so row 2 has no height.
    EXPECT_EQ(table.rowHeight(2), 0);

    // Filling clears the model first, so column 0 loses its fitted width and goes back to the
    // default.
    fill(model, {{"a", "b", "c"}});
    EXPECT_EQ(table.columnWidth(0), defaultWidth);
    EXPECT_EQ(table.columnWidth(2), defaultWidth);
    EXPECT_TRUE(table.cellRect(1, 0).isNull());
}
