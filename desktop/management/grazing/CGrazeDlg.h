#pragma once
// The cropland grazing editor: up to 20 grazing periods of a cropland
// grazing record, with dates, animals, field size, body weight and
// digestibility, in metric or English units.

#include "desktop/management/grazing/GrazeRecordDialog.h"

class CGrazeDlg : public GrazeRecordDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 151;

    CGrazeDlg(std::string recordName, std::vector<std::string> names, bool metric, QWidget* parent = nullptr);

private:
    void showValues() override;
    bool checkValues() override;
    bool storeValues() override;
    void switchUnits() override;
    void setHeaders();
};
