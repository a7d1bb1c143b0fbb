#pragma once
// A small read-only table painted straight from a model: each cell's text and
// background, the grid lines between the cells, a frame. It has no headers,
// scroll bars, selection or editing: it is for the few cells of a result
// summary that only show, where an item view's own parts (two headers, two
// scroll bars, a viewport, a delegate laying each text out) cost more to make
// and paint than the cells themselves. Rows and columns start at the sizes an
// item view gives them and keep what they are set to until the model resets.

#include <QFrame>
#include <QPointer>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QTextLayout;

namespace trov::qt {

class ModelTable : public QFrame {
    Q_OBJECT
public:
    explicit ModelTable(QWidget* parent = nullptr);
    ~ModelTable() override;

    // Not owned; the table follows its resets, changes and new rows and columns.
    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return model_; }

    int columnWidth(int column) const;
    int rowHeight(int row) const;
    void setColumnWidth(int column, int width);
    // Each column as wide as its widest text with the cell margins, as an item view fits it.
    void resizeColumnsToContents();

    // A cell's rectangle in the widget, grid line excluded; empty outside the table.
    QRect cellRect(int row, int column) const;
    // The space a text keeps from the left and right sides of its cell.
    int textMargin() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A cell's text laid out once, for its width and its glyphs alike: shaping a text
    // costs more than drawing it.
    struct ShapedText {
        QString text;
        std::unique_ptr<QTextLayout> layout;
    };
    const QTextLayout& shapedText(int row, int column, const QString& text) const;

    void resetSizes();
    void followCounts();
    void paintCell(QPainter& painter, int row, int column, const QRect& cell) const;
    int defaultColumnWidth() const;
    int defaultRowHeight() const;

    QPointer<QAbstractItemModel> model_;
    std::vector<int> columnWidths_;
    std::vector<int> rowHeights_;
    mutable std::vector<ShapedText> shaped_;  // row by row
};

}  // namespace trov::qt
