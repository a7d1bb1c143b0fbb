#pragma once
// The read-only parameter grid of the OPSBANK detail dialogs, on its table
// model: the rows numbered in the row header ("Num"), columns wide enough for
// their longest texts.

#include <QTableView>

#include <vector>

#include "desktop/management/opsbank/OpsbankParameterModel.h"

class OpsbankParameterGrid : public QTableView {
    Q_OBJECT
public:
    explicit OpsbankParameterGrid(QWidget* parent = nullptr);

    // Shows the rows and sizes the columns to them; gives the rows used, the heading row included.
    int fill(std::vector<opsbank::ParameterRow> rows);
    // The width that shows every column whole.
    int preferredWidth() const;
    const OpsbankParameterModel& table() const { return model_; }

private:
    OpsbankParameterModel model_;
};
