#pragma once
// What a user sees of a file dialog's detail view: once the folder is read, every
// column holds its texts, the last one ends inside the view and the places at the
// left show their names.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QThread>
#include <QTreeView>

#include <algorithm>

namespace qt_testing {

inline void expectDetailColumnsWhole(QFileDialog& dialog, int entries) {
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(tree);
    // The folder is read on a thread of the model's: wait until its entries are shown.
    for (int i = 0; i < 200 && tree->model()->rowCount(tree->rootIndex()) < entries; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(tree->model()->rowCount(tree->rootIndex()), entries);
    QHeaderView* header = tree->header();
    for (int column = 0; column < header->count(); ++column) {
        int wanted = header->sectionSizeHint(column);
        for (int row = 0; row < entries; ++row) {
            const QString text = tree->model()->index(row, column, tree->rootIndex()).data().toString();
            wanted = std::max(wanted, tree->fontMetrics().horizontalAdvance(text) +
                                          (column == 0 ? tree->iconSize().width() : 0));
        }
        EXPECT_GE(tree->columnWidth(column), wanted) << "column " << column;
    }
    const int last = header->count() - 1;
    EXPECT_LE(header->sectionPosition(last) + header->sectionSize(last), tree->viewport()->width());
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_TRUE(places);
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QString place = places->model()->index(row, 0).data().toString();
        EXPECT_GE(places->viewport()->width(), places->fontMetrics().horizontalAdvance(place) + places->iconSize().width())
            << place.toStdString();
    }
}

}  // namespace qt_testing
