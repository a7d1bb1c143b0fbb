#pragma once
// Project wizard, step 3: the management rotation of the project.

#include "desktop/hillslope/wizard/ProjectWizardFilePage.h"

class CProjWizManDlg : public ProjectWizardFilePage {
    Q_OBJECT
public:
    static constexpr int kDialog = 472;
    enum Control { ManagementList = 1653, DescriptionText = 1652 };

    explicit CProjWizManDlg(QWidget* parent = nullptr);

    // The year of the chosen rotation's last event; 0 when it could not be read.
    int rotationYears() const { return years_; }

protected:
    std::string describe(const std::string& file) override;

private:
    int years_ = 1;
};
