#pragma once
// The parameter table of the record parameter editor on the record parameter
// model: the sheet's rows (headings, parameters, the contour note), drop-down
// value cells, the cells other values switch off, and the typed texts held
// until Save, when they are checked against the limits and entered into the
// record. Loading a record or switching units shows the record's values again
// (residue kinds have no units: their typed texts stay).

#include <optional>
#include <string>
#include <vector>

#include "desktop/common/RecordParameterModel.h"
#include "desktop/management/records/PlantParmSheet.h"

class PlantParmModel : public RecordParameterModel {
    Q_OBJECT
public:
    explicit PlantParmModel(const PlantParmSheet& sheet, QObject* parent = nullptr);

    // The value texts as shown, by row.
    const std::vector<std::string>& valueTexts() const { return texts_; }
    // A value the program chose (the channel's management), shown as typed.
    void setValueText(int row, const std::string& text);

    // The first refusal of the shown values by the limits, checked in metric units.
    std::optional<std::string> validate(const DatabaseRecord& record) const;
    // Enters the shown values into the record; true when one changed.
    bool store(DatabaseRecord& record) const;

signals:
    // The user entered a value.
    void valueEdited(int row);

protected:
    int parameterRows() const override { return sheet_.rowCount(); }
    std::string nameText(int row) const override { return sheet_.parameterText(row); }
    std::string valueText(int row) const override { return texts_[static_cast<std::size_t>(row)]; }
    std::string unitText(int row) const override { return sheet_.unitText(row, englishUnits()); }
    bool isValueEditable(int row) const override;
    QStringList choices(int row) const override;
    QColor background(int row, int column) const override;
    bool enterValue(int row, const std::string& text) override;
    void recordShown(bool sameRecord) override;

private:
    using CellState = PlantParmSheet::CellState;
    CellState state(int row) const { return states_[static_cast<std::size_t>(row)]; }
    bool isHeading(int row) const;
    void takeText(int row, const std::string& text);

    const PlantParmSheet& sheet_;
    std::vector<std::string> texts_;
    std::vector<CellState> states_;
};
