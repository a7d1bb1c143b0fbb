// The catalogue's combo boxes: its reading (CliStationCatalog.cpp) needs no widgets.
#include <QComboBox>
#include <QStandardItemModel>

#include "desktop/climate/stations/CliStationCatalog.h"

namespace {

bool hasEntry(const QComboBox& combo, const std::string& text) {
    return combo.findText(QString::fromStdString(text), Qt::MatchExactly) >= 0;
}

// Shows each entry's text and keeps its data in the item's user role, where itemText finds it; an
// empty combo gets no selection.
void addEntries(QComboBox& combo, const std::vector<CliStationCatalog::Entry>& entries) {
    for (const auto& e : entries) combo.addItem(QString::fromStdString(e.text), QString::fromStdString(e.data));
    if (combo.count() > 0) combo.setCurrentIndex(0);
}

}  // namespace

// Adds to what the combo already holds and skips names it has, so filling twice gives no
// duplicates.
void CliStationCatalog::fillStateCombo(QComboBox& combo, bool namesOnly, const std::string& folder) const {
    for (const std::string& name : stateNames(folder, namesOnly))
        if (!hasEntry(combo, name)) combo.addItem(QString::fromStdString(name));
    // The lists of states show their entries sorted.
    combo.model()->sort(0);
}

// Appends without clearing, unlike the county fill, so the caller must empty a combo that is to be
// refilled.
void CliStationCatalog::fillParStationCombo(const std::string& state, QComboBox& combo) const {
    addEntries(combo, parStations(state));
}

void CliStationCatalog::fillCountyStationCombo(const std::string& name, QComboBox& combo) {
    clearCombo(combo);
    addEntries(combo, countyStations(name));
}

// Despite the name the shown text stays as it is: this sets the data that itemText returns.
void CliStationCatalog::setComboItemText(QComboBox& combo, int index, const std::string& text) {
    combo.setItemData(index, QString::fromStdString(text));
}

void CliStationCatalog::clearCombo(QComboBox& combo) { combo.clear(); }

std::string CliStationCatalog::itemText(const QComboBox& combo, int index) {
    return index < 0 ? std::string() : combo.itemData(index).toString().toStdString();
}
