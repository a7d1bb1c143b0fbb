#pragma once
// The climate wizard: one sheet for four uses chosen by its kind. Kind 1 makes
// a new climate location and its station parameter file, kind 2 shows and
// edits a parameter file, kind 3 turns a text file of daily weather into a GDS
// file, kind 99 prepares observed daily weather for the climate generator.
// Kinds 1 and 99 run as a wizard (Back, Next, Finish), kinds 2 and 3 as a sheet
// with OK and Cancel. The pages share the wizard's state.

#include <QWizard>

#include "desktop/climate/wizard/ClimateWizardState.h"

class CCliObserved;
class CCliParm;
class CCliQuestionDlg2;
class CClimPortDlg;

class CClimWizard : public QWizard {
    Q_OBJECT
public:
    CClimWizard(const QString& caption, QWidget* parent, int kind);
    ~CClimWizard() override;

    ClimateWizardState& state() { return state_; }
    const ClimateWizardState& state() const { return state_; }
    int kind() const { return state_.kind; }
    bool isTabbedSheet() const;

    // The page a page's Next leads to, among the pages this sheet holds.
    int nextId() const override;
    // Next, Finish and the sheet's OK.
    bool validateCurrentPage() override;
    void reject() override;
    // The help topic of the active page.
    int helpTopic() const;

    // The pages, null when the kind does not hold them.
    CCliObserved* locationPage() const;
    CCliQuestionDlg2* actualDataPage() const;
    CClimPortDlg* importPage() const;
    CCliParm* parameterPage() const;

private:
    void updateButtons();

    ClimateWizardState state_;
};
