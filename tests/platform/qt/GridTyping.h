#pragma once
// A grid cell typed into as a user types: its editor opened, the text keyed in
// one key at a time and Return pressed.

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "platform/qt/QtTestSupport.h"

namespace qt_testing {

// A template: the program's grid hides some of the table's calls with its own.
template <class Grid>
void typeIntoCell(Grid* grid, int row, int column, const QString& text) {
    grid->setCurrentCell(row, column);
    grid->editItem(grid->item(row, column));
    QLineEdit* editor = nullptr;
    for (auto* e : grid->viewport()->template findChildren<QLineEdit*>())
        if (e->isVisible() || !editor) editor = e;
    ASSERT_NE(editor, nullptr) << "no editor on row " << row << ", column " << column;
    editor->selectAll();
    keyClicks(editor, text);
    keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The closed editor goes, so that the next cell's editor is the one found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace qt_testing
