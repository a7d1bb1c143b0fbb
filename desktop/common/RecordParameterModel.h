#pragma once
// The table of a record parameter editor: one row per editor parameter of a
// record, with the parameter's name, its value text and its unit, in metric or
// English units. Row r shows the database's definition first + r and the value
// its field number names, so the rows follow the definitions' order. A typed
// value goes through the record's setParameterText after the definition's
// range has accepted it; a refused one is reported as the editors report it
// ("Parameter on line <row> <range>", caption "Record has incorrect data") and
// leaves the record alone. A text the record cannot read leaves its value, and
// the cell shows the value again. Whether a locked record may be edited is the
// editor's to decide.
//
// An editor whose rows are laid out otherwise (headings, notes, drop-down
// cells, typed texts held until Save) derives from it and gives its rows
// through the protected hooks; the columns, headers, roles and the entry
// through the view stay here.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <string>

class Database;
class DatabaseRecord;

class RecordParameterModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, ValueColumn, UnitColumn, kColumnCount };
    // The choices of a drop-down value cell (a QStringList; empty for a plain cell).
    static constexpr int ChoicesRole = Qt::UserRole + 1;

    struct Layout {
        // The definition of the first row: the burning records of the residue
        // database start after the six herbicide definitions.
        int firstDefinition = 0;
        // The unit label of a value slot, for kinds whose labels are not the
        // definitions' (drainage); null takes the definitions'.
        std::string (*unitLabel)(int slot, bool english) = nullptr;
    };

    static constexpr const char* kRefusalCaption = "Record has incorrect data";

    // The record may be null (no rows); neither it nor the database is owned.
    RecordParameterModel(const Database& database, DatabaseRecord* record, Layout layout, QObject* parent = nullptr);
    RecordParameterModel(const Database& database, DatabaseRecord* record, QObject* parent = nullptr)
        : RecordParameterModel(database, record, Layout{}, parent) {}

    // Shows another record of the database (or none).
    void setRecord(DatabaseRecord* record);
    DatabaseRecord* record() const { return record_; }

    // The unit switch: values and units are shown again from the record.
    void setEnglishUnits(bool english);
    bool englishUnits() const { return english_; }

    // The record's editor index shown in a row.
    int valueSlot(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Enters a value text; false when the row's range refused it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    // For a derived model; the database may be null when it gives every row itself.
    RecordParameterModel(const Database* database, DatabaseRecord* record, Layout layout, QObject* parent);

    virtual int parameterRows() const;
    virtual std::string nameText(int row) const;
    virtual std::string valueText(int row) const;
    virtual std::string unitText(int row) const;
    virtual bool isValueEditable(int) const { return true; }
    virtual QStringList choices(int) const { return {}; }
    // None: the view's own.
    virtual QColor background(int, int) const { return {}; }
    // Takes a typed text; false when it was refused.
    virtual bool enterValue(int row, const std::string& text);
    // The record or the units changed (sameRecord: only the units), before the views are told.
    virtual void recordShown(bool /*sameRecord*/) {}

    const Database* database() const { return database_; }
    // Tells the views that every value cell may show otherwise.
    void valuesChanged();

private:
    int definition(int row) const { return layout_.firstDefinition + row; }

    const Database* database_;
    DatabaseRecord* record_;
    Layout layout_;
    bool english_ = false;
};
