/*
 * Widens the columns of a list until their headings can be read, and widens the list itself where
 * its columns are stretched.
 */
#include "desktop/climate/importer/ListHeadings.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

void fitColumnsToHeadings(QTreeWidget& list) {
    QHeaderView* header = list.header();
    int widest = 0;
    bool stretched = false;
    for (int c = 0; c < list.columnCount(); ++c) {
        widest = std::max(widest, header->sectionSizeHint(c));
        stretched = stretched || header->sectionResizeMode(c) == QHeaderView::Stretch;
        // Columns only grow here, so a width that is already larger is kept. With four stretched
        // columns and a widest heading of 120, the list needs 480 plus frame and scroll bar.
        list.setColumnWidth(c, std::max(list.columnWidth(c), header->sectionSizeHint(c)));
    }
    // Stretched columns share the list's width evenly: the list must leave the widest its room.
    if (stretched)
        list.setMinimumWidth(std::max(list.minimumWidth(), list.columnCount() * widest + 2 * list.frameWidth() +
                                                               list.verticalScrollBar()->sizeHint().width()));
}
