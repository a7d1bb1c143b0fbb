/*
 * Presents one database record as a three-column table, fetching each text from the record or the
 * database when a view asks, so no copy can go stale here. A row becomes a definition index, which
 * gives the name and range, and then a field slot, which gives the value. Edits arrive in setData,
 * pass the range check in enterValue and land in the record, after which the view is told to read
 * again. Derived models replace the row hooks, and the same data, flags and setData serve them.
 */
#include "desktop/common/RecordParameterModel.h"

#include "engine/config/databases/Database.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

RecordParameterModel::RecordParameterModel(const Database& database, DatabaseRecord* record, Layout layout,
                                           QObject* parent)
    : RecordParameterModel(&database, record, layout, parent) {}

RecordParameterModel::RecordParameterModel(const Database* database, DatabaseRecord* record, Layout layout,
                                           QObject* parent)
    : QAbstractTableModel(parent), database_(database), record_(record), layout_(layout) {}

void RecordParameterModel::setRecord(DatabaseRecord* record) {
    beginResetModel();
    record_ = record;
    // The hook runs inside the reset, so a derived model can rebuild its rows before the views ask
    // for the new row count.
    recordShown(false);
    endResetModel();
}

void RecordParameterModel::setEnglishUnits(bool english) {
    if (english == english_) return;
    english_ = english;
    recordShown(true);
    // Names do not depend on the units, so the signal starts at the value column. An empty table
    // is skipped because its last row would be -1, an invalid index.
    if (rowCount() > 0) emit dataChanged(index(0, ValueColumn), index(rowCount() - 1, UnitColumn));
}

void RecordParameterModel::valuesChanged() {
    if (rowCount() > 0) emit dataChanged(index(0, ValueColumn), index(rowCount() - 1, ValueColumn));
}

int RecordParameterModel::valueSlot(int row) const {
    const auto& definitions = database_->definitions();
    const int d = definition(row);
    // A row beyond the definitions stands for its own slot. Otherwise, with a first definition of
    // 6, row 2 looks up definition 8 and returns that one's field number.
    if (d < 0 || d >= static_cast<int>(definitions.size())) return row;
    return definitions[static_cast<std::size_t>(d)].fieldNumber;
}

int RecordParameterModel::parameterRows() const { return record_ ? record_->editorParameterCount() : 0; }

std::string RecordParameterModel::nameText(int row) const { return database_->parameterName(definition(row)); }

// Needs a record; without one parameterRows gives 0, and data() turns the request away before it
// gets here.
std::string RecordParameterModel::valueText(int row) const {
    return record_->getParameterText(valueSlot(row), english_);
}

std::string RecordParameterModel::unitText(int row) const {
    // The layout's function takes the slot while the database takes the definition index; the two
    // numbers can differ, so they must not be swapped.
    if (layout_.unitLabel) return layout_.unitLabel(valueSlot(row), english_);
    return database_->unitName(definition(row), english_);
}

// A valid parent is a cell of this flat table, and cells have no children.
int RecordParameterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : parameterRows(); }

int RecordParameterModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant RecordParameterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int row = index.row();
    if (role == Qt::BackgroundRole) {
        const QColor colour = background(row, index.column());
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    if (role == ChoicesRole) return index.column() == ValueColumn ? QVariant(choices(row)) : QVariant();
    // A name too long for its column (the contour note) reads whole in its tip.
    if (role == Qt::ToolTipRole && index.column() == NameColumn) return QString::fromStdString(nameText(row));
    // Display and edit roles give the same text, so an editor opens with what was shown and
    // enterValue can recognise an entry left as it was.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
        case NameColumn: return QString::fromStdString(nameText(row));
        case ValueColumn: return QString::fromStdString(valueText(row));
        case UnitColumn: return QString::fromStdString(unitText(row));
        default: return {};
    }
}

QVariant RecordParameterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1 here, matching the line number in the refusal message.
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
        case NameColumn: return QStringLiteral("Parameter - *Read Only*");
        case ValueColumn: return QStringLiteral("Value");
        case UnitColumn: return QStringLiteral("Units");
        default: return {};
    }
}

Qt::ItemFlags RecordParameterModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == ValueColumn && index.row() < rowCount() && isValueEditable(index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordParameterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags are asked again because setData can be called without an editor; this keeps a cell
    // that isValueEditable rules out from being written.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    if (!enterValue(index.row(), value.toString().toStdString())) return false;
    emit dataChanged(index, index);
    return true;
}

bool RecordParameterModel::enterValue(int row, const std::string& text) {
    // The range check comes before the record is touched, so a refused text neither changes a
    // value nor marks the record modified.
    if (!database_->isValidValue(definition(row), text)) {
        trov::showErrorBox(kRefusalCaption, trov::strprintf("Parameter on line %d %s", row + 1,
                                                            database_->validRangeText(definition(row)).c_str()));
        return false;
    }
    const int slot = valueSlot(row);
    // A text as shown changes nothing (no drift by the display rounding) and marks nothing.
    if (text != record_->getParameterText(slot, english_)) record_->setModified();
    // Entering comes after the comparison, which needs the text the record gave before this entry.
    record_->enterParameterText(slot, text, english_);
    return true;
}
