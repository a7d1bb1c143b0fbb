#pragma once
// The side panel's details grid as a read-only table: the header row (the
// table's name, the hillslope's project), the selected element's size row and
// the rows of the table shown (managements, soils or results).

#include <string>
#include <vector>

#include "desktop/watershed/panel/ElementDetails.h"
#include "desktop/watershed/panel/SidePanelGridModel.h"

class SidePanelDetailsModel : public SidePanelGridModel {
    Q_OBJECT
public:
    using SidePanelGridModel::SidePanelGridModel;

    void setSize(const element_details::SizeRow& size);
    // The table's header and its rows in place of the ones before.
    void setTable(const element_details::TableTexts& table);
    // Empties the table's rows; its header stays.
    void clearTable();

    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    QString cellText(int row, int column) const override;

private:
    std::string tableHeader_ = "Management";
    element_details::SizeRow size_;
    std::vector<element_details::Row> rows_;
};
