#pragma once
// The "Rotation" context menu (menu 165) of the management grids and the
// helpers their windows share: the rows a grid's selection spans and a
// window's first size within the screen.

#include <QSize>

#include <functional>
#include <optional>
#include <utility>

class QMenu;
class QTableWidget;
class QWidget;

namespace rotation_menu {

// Command numbers, in menu order.
enum Command {
    EditDate = 32811,
    EditOperation = 32812,
    Copy = 57634,
    Cut = 32876,
    DeleteRows = 32787,
    InsertRow = 32808,
    Paste = 32882,
    InsertRotationFile = 32781,
    SaveAsRotationFile = 32782,
    ChangeYear = 32786
};

// The menu with its entries; each entry calls run with its command.
QMenu* build(QWidget* parent, const std::function<void(int)>& run);

// The first and last rows of every selected range; nothing without a selection.
std::optional<std::pair<int, int>> selectedRows(const QTableWidget& grid);

// Sizes the window as wanted, smaller where the screen leaves less than 50 pixels around it.
void fitToScreen(QWidget& window, QSize wanted);

}  // namespace rotation_menu
