#pragma once
// "TROV Output List": the output and input files of the last run of a
// hillslope project or of a watershed; View or a double-click opens the
// chosen file in the text viewer, and the list stays open.

#include <QDialog>
#include <QString>

#include "desktop/hillslope/results/OutputListEntries.h"

class QListWidget;
class QPushButton;
class ProjectNet;
class project;

class COutlistDlg : public QDialog {
    Q_OBJECT
public:
    enum Control { FileList = 1148, ViewButton = 1072 };

    COutlistDlg(const project& hillslope, QWidget* parent = nullptr);
    COutlistDlg(const ProjectNet& watershed, QWidget* parent = nullptr);

    int DoModal() { return exec(); }
    // The entry chosen with Enter.
    const QString& chosenText() const { return chosen_; }

    void OnInitDialog();
    // Opens the selected entry's file; the dialog stays open.
    void OnView();
    void OnOK();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();

    OutputListEntries entries_;
    QListWidget* list_ = nullptr;
    QPushButton* view_ = nullptr;
    QString chosen_;
    bool initialised_ = false;
};
