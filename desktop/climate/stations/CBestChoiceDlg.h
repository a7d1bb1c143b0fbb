#pragma once
// "Stations Found": the user picks one of up to ten stations that the
// similar-station search listed, best first. The caller feeds it the report's
// lines, runs it and reads back the chosen entry and its index.

#include <QDialog>

#include <string>
#include <string_view>

#include "desktop/climate/stations/BestChoiceList.h"

class QComboBox;

class CBestChoiceDlg : public QDialog {
    Q_OBJECT
public:
    enum Control { StationList = 1010 };

    explicit CBestChoiceDlg(QWidget* parent = nullptr);

    bool addCandidate(std::string_view line) { return list_.addCandidate(line); }
    // Copies the chosen text (empty when nothing was chosen) and returns the chosen index.
    int getChoice(std::string& text) const;
    const BestChoiceList& candidates() const { return list_; }

    int exec() override;    // OnInitDialog fills the list first
    void accept() override; // OnOK

    QComboBox* stationList() const { return list1010_; }

private:
    void OnInitDialog();

    BestChoiceList list_;
    int chosenIndex_ = -1;
    std::string chosenText_;
    QComboBox* list1010_ = nullptr;
};
