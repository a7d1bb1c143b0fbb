/*
 * Fills a drop-down list in sorted order and selects an entry by the start of its text.
 */
#include "desktop/management/records/SortedNames.h"

#include <QComboBox>

#include <algorithm>

#include "engine/config/databases/Database.h"

void fillSortedNames(QComboBox* box, const std::vector<std::string>& names) {
    std::vector<std::string> sorted = names;
    // Stable, so names that compare equal keep the caller's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::string& a, const std::string& b) { return compareNamesIgnoringCase(a, b) < 0; });
    box->clear();
    for (const std::string& n : sorted) box->addItem(QString::fromStdString(n));
}

void selectNameStartingWith(QComboBox* box, const std::string& name) {
    // The fallback for an empty name or one without a match; an empty box gets no selection.
    box->setCurrentIndex(box->count() ? 0 : -1);
    if (name.empty()) return;
    const int at = box->findText(QString::fromStdString(name), Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    if (at >= 0) box->setCurrentIndex(at);
}
