#pragma once
// "Use Actual Data to create PAR File": the page of the new-location wizard
// that asks whether observed daily weather should build the station's
// parameters and, if so, which file holds it.

#include <QWizardPage>

#include "desktop/climate/wizard/ClimateWizardState.h"

class QRadioButton;

class CCliQuestionDlg2 : public QWizardPage {
    Q_OBJECT
public:
    enum Control { YesChoice = 1525, NoChoice = 1524 };

    CCliQuestionDlg2(ClimateWizardState& wizard, QWidget* parent = nullptr);

    bool validatePage() override;  // OnWizardNext: false keeps the page
    int nextId() const override;
    // The page Back leads to: the location page for US locations, else the equivalent station page.
    int OnWizardBack() const;

    QRadioButton* yesButton() const { return yes_; }
    QRadioButton* noButton() const { return no_; }
    bool fileChosen() const { return fileChosen_; }

private:
    ClimateWizardState& wizard_;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    bool fileChosen_ = false;
};
