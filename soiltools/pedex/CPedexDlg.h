#pragma once
// Dialog 102 "Extract Soil Data File": the folders, the state box, the file
// list with its kind filter and counts, Extract, Select All, Exit and Help.
// The work is the model's; this window binds it to the controls.

#include <QDialog>
#include <memory>

#include "soiltools/pedex/PedexModel.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class CProgressDlg;

class CPedexDlg : public QDialog {
    Q_OBJECT
public:
    CPedexDlg(pedex::PedexModel& model, QWidget* parent = nullptr);
    ~CPedexDlg() override;

    pedex::PedexModel& model() { return model_; }
    CProgressDlg& progress() { return *progress_; }
    QComboBox* stateBox() const { return stateBox_; }
    QListWidget* fileList() const { return fileList_; }
    QLineEdit* sourceEdit() const { return sourceEdit_; }
    QLineEdit* destinationEdit() const { return destinationEdit_; }
    QPushButton* extractButton() const { return extract_; }
    QPushButton* selectAllButton() const { return selectAll_; }
    QButtonGroup* fileKindGroup() const { return kinds_; }
    QLabel* selectedCountLabel() const { return selectedCount_; }
    QLabel* listedCountLabel() const { return listedCount_; }
    QLabel* statusLabel() const { return status_; }

    // Extract (OK).
    void OnOK();
    void OnSelectAll();
    void OnSelchangeState();
    void OnAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    // Writes the model's fields into the controls.
    void showModel();
    void OnSelchangeFileList();
    void OnSourceBrowse();
    void OnDestinationBrowse();
    void OnSourceChanged();

    pedex::PedexModel& model_;
    std::unique_ptr<CProgressDlg> progress_;
    QLineEdit* sourceEdit_ = nullptr;
    QLineEdit* destinationEdit_ = nullptr;
    QComboBox* stateBox_ = nullptr;
    QListWidget* fileList_ = nullptr;
    QButtonGroup* kinds_ = nullptr;
    QLabel* selectedCount_ = nullptr;
    QLabel* listedCount_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* extract_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    bool sourceTyping_ = false;
    bool showing_ = false;
};
