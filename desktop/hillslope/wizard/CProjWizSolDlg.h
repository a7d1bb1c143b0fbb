#pragma once
// Project wizard, step 4: the soil of the project.

#include "desktop/hillslope/wizard/ProjectWizardFilePage.h"

class CProjWizSolDlg : public ProjectWizardFilePage {
    Q_OBJECT
public:
    static constexpr int kDialog = 316;
    enum Control { IntroText = 1375, SoilList = 1216, DescriptionText = 1389 };

    explicit CProjWizSolDlg(QWidget* parent = nullptr);

protected:
    std::string describe(const std::string& file) override;
};
