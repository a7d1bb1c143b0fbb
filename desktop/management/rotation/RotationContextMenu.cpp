/*
 * Builds the context menu, which hands each chosen command number to one callback, and gives the
 * windows that use it helpers for row selection and size.
 */
#include "desktop/management/rotation/RotationContextMenu.h"

#include <QMenu>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

namespace rotation_menu {

QMenu* build(QWidget* parent, const std::function<void(int)>& run) {
    auto* menu = new QMenu(QStringLiteral("Rotation"), parent);
    menu->setObjectName(QStringLiteral("menu165"));
    const std::pair<const char*, int> entries[] = {
        {"Edit Date", EditDate},         {"Edit Operation", EditOperation}, {nullptr, 0},
        {"Copy", Copy},                  {"Cut", Cut},                      {"Delete rows", DeleteRows},
        {"Insert row", InsertRow},       {"Paste", Paste},                  {nullptr, 0},
        {"Insert Rotation File", InsertRotationFile}, {"Save as Rotation File", SaveAsRotationFile},
        {nullptr, 0},                    {"Change Year", ChangeYear}};
    for (const auto& [caption, command] : entries) {
        if (!caption) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setData(command);
        // run is copied into the connection, so the caller's function object may go, but whatever
        // it refers to must live as long as the menu.
        QObject::connect(action, &QAction::triggered, menu, [run, id = command] { run(id); });
    }
    return menu;
}

std::optional<std::pair<int, int>> selectedRows(const QTableWidget& grid) {
    const QList<QTableWidgetSelectionRange> ranges = grid.selectedRanges();
    if (ranges.isEmpty()) return std::nullopt;
    // The result is one span from the lowest to the highest row: ranges 2 to 3 and 7 to 8 give 2
    // to 8, with the unselected rows between.
    std::pair<int, int> rows{ranges.front().topRow(), ranges.front().bottomRow()};
    for (const QTableWidgetSelectionRange& r : ranges) {
        rows.first = std::min(rows.first, r.topRow());
        rows.second = std::max(rows.second, r.bottomRow());
    }
    return rows;
}

void fitToScreen(QWidget& window, QSize wanted) {
    window.resize(wanted);
    // Width and height are limited separately: with 1920 by 1080 available, 2000 by 900 becomes
    // 1870 by 900.
    if (const QScreen* s = window.screen()) window.resize(wanted.boundedTo(s->availableSize() - QSize(50, 50)));
}

}  // namespace rotation_menu
