/*
 * Adds one drop-down per impoundment structure to the record dialog, driven by a single table.
 * Each table row ties a label and its choices to the integer member that stores the selected
 * index. The constructor builds the lists from it, user choices go through structureField() into
 * the members, and initDialog() sets the lists from those members.
 */
#include "desktop/common/CSaveImpoundDB.h"

#include <QComboBox>
#include <QFormLayout>

namespace {

struct StructureList {
    const char* label;
    QStringList items;
    // A pointer to member rather than an address, so one static table serves every dialog
    // instance.
    int CSaveImpoundDB::*field;
};

// Row order is the index used by structureList() and structureField(), and the position of an item
// in its row is the value stored: "Straw bales or trash barrier" gives filterFence 2.
const std::array<StructureList, CSaveImpoundDB::kStructureCount>& structureLists() {
    static const std::array<StructureList, CSaveImpoundDB::kStructureCount> lists{{
        {"Drop Spillway",
         {"Not Present", "Circular riser and circular barrel", "Rectangular riser and circular barrel",
          "Rectangular riser and rectangular barrel"},
         &CSaveImpoundDB::dropSpillway},
        {"Culvert #1", {"Not Present", "Present"}, &CSaveImpoundDB::culvert1},
        {"Culvert #2", {"Not Present", "Present"}, &CSaveImpoundDB::culvert2},
        {"Filter Fence", {"Not Present", "Filter fence", "Straw bales or trash barrier"}, &CSaveImpoundDB::filterFence},
        {"Emergency Spillway", {"Not Present", "Emergency spillway or open channe", "Stage-discharge relationship"},
         &CSaveImpoundDB::emergencySpillway},
        {"Perforated Riser", {"Not Present", "Present"}, &CSaveImpoundDB::perforatedRiser},
        {"Rock-fill Check Dam", {"Not Present", "Present"}, &CSaveImpoundDB::rockFillCheckDam},
    }};
    return lists;
}

}  // namespace

CSaveImpoundDB::CSaveImpoundDB(QWidget* parent) : CSaveDB("Create a new impoundment database record", parent) {
    for (int i = 0; i < kStructureCount; ++i) {
        const StructureList& s = structureLists()[static_cast<std::size_t>(i)];
        auto* list = new QComboBox(this);
        list->addItems(s.items);
        form()->addRow(s.label, list);
        // The choice is stored as soon as the drop-down closes.
        connect(list, &QComboBox::activated, this, [this, i](int index) { structureField(i) = index; });
        lists_[static_cast<std::size_t>(i)] = list;
    }
}

// Applies the row's member pointer to this dialog. The index is not checked, so callers must stay
// within 0 to kStructureCount - 1.
int& CSaveImpoundDB::structureField(int index) {
    return this->*structureLists()[static_cast<std::size_t>(index)].field;
}

QComboBox* CSaveImpoundDB::structureList(int index) const {
    return index >= 0 && index < kStructureCount ? lists_[static_cast<std::size_t>(index)] : nullptr;
}

void CSaveImpoundDB::initDialog() {
    CSaveDB::initDialog();
    // Setting an index from code does not emit activated, so loading the lists does not write back
    // to the members.
    for (int i = 0; i < kStructureCount; ++i) lists_[static_cast<std::size_t>(i)]->setCurrentIndex(structureField(i));
}
