#pragma once
// What the two run options dialogs share: a Help button and F1 opening the
// dialog's help topic, and the simulation years edit with its arrows.

#include "desktop/common/ValueDialog.h"

class QLineEdit;
class UpDownSpin;

class RunOptionsDialogBase : public ValueDialog {
    Q_OBJECT
public:
    RunOptionsDialogBase(const QString& title, int dialog, int helpButton, QWidget* parent);

    void OnHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Adds the "Simulation years:" row: the edit and its arrows, numbered as given.
    QLineEdit* addYearsRow(int editControl, int spinControl);
    UpDownSpin* yearsSpin() const { return yearsSpin_; }

private:
    int dialog_;
    UpDownSpin* yearsSpin_ = nullptr;
};
