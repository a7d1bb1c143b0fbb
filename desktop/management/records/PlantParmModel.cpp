/*
 * Holds the grid's texts apart from the record until they are stored. Showing a record fills one
 * text per sheet row and derives the cell states from all texts together; an accepted entry
 * replaces one text and derives the states again. Limits and writing are left to the sheet, which
 * is held by reference and must outlive the model.
 */
#include "desktop/management/records/PlantParmModel.h"

#include "platform/core/Reporter.h"

namespace {

const QColor kLabelColour(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);
const QColor kLight(255, 255, 224);
const QColor kShaded(235, 237, 239);

}  // namespace

PlantParmModel::PlantParmModel(const PlantParmSheet& sheet, QObject* parent)
    : RecordParameterModel(sheet.database(), nullptr, Layout{}, parent), sheet_(sheet) {
    // Fills texts_ and states_ at once, since the cell accessors index them by row without a
    // bounds check.
    recordShown(false);
}

void PlantParmModel::recordShown(bool sameRecord) {
    // The same record comes back with nothing to convert, so unsaved entries survive; the first
    // fill still goes on because texts_ is empty.
    if (sameRecord && sheet_.isResidueKind() && !texts_.empty()) return;
    texts_.clear();
    for (int r = 0; r < sheet_.rowCount(); ++r) texts_.push_back(sheet_.valueText(record(), r, englishUnits()));
    states_ = sheet_.valueStates(texts_);
}

bool PlantParmModel::isHeading(int row) const {
    return sheet_.rows()[static_cast<std::size_t>(row)].type == PlantParmSheet::Row::Type::Heading;
}

bool PlantParmModel::isValueEditable(int row) const {
    return state(row) != CellState::Grey && state(row) != CellState::ReadOnlyLight;
}

QStringList PlantParmModel::choices(int row) const {
    QStringList list;
    for (const auto& c : sheet_.choices(row)) list << QString::fromStdString(c);
    return list;
}

QColor PlantParmModel::background(int row, int column) const {
    if (column != ValueColumn) return isHeading(row) ? kGrey : kLabelColour;
    switch (state(row)) {
        case CellState::Plain: return kWhite;
        case CellState::Grey: return kGrey;
        case CellState::Shaded: return kShaded;
        case CellState::Reenabled:
        case CellState::ReadOnlyLight: return kLight;
    }
    return {};
}

void PlantParmModel::takeText(int row, const std::string& text) {
    texts_[static_cast<std::size_t>(row)] = text;
    // Other cells follow the value (the implement, the control structure).
    states_ = sheet_.valueStates(texts_);
    valuesChanged();
}

bool PlantParmModel::enterValue(int row, const std::string& text) {
    // A refused number leaves texts_ and states_ untouched and emits no signal.
    if (const auto refusal = sheet_.numberRefusal(record(), row, text, englishUnits())) {
        trov::showErrorBox(kRefusalCaption, *refusal);
        return false;
    }
    takeText(row, text);
    emit valueEdited(row);
    return true;
}

void PlantParmModel::setValueText(int row, const std::string& text) {
    // Unlike enterValue, this path skips the number check and does not emit valueEdited.
    if (row < 0 || row >= rowCount()) return;
    takeText(row, text);
}

std::optional<std::string> PlantParmModel::validate(const DatabaseRecord& record) const {
    return sheet_.validate(record, texts_, englishUnits());
}

bool PlantParmModel::store(DatabaseRecord& record) const { return sheet_.store(record, texts_, englishUnits()); }
