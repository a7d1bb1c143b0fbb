#pragma once
// The input selections' side panel of the hillslope window ("Region Info"):
// the slope and climate choice with their details buttons, the State and
// Station labels and the project's comments. Its controls are made when it is
// first shown or asked for (the combos list the slope and climate folders);
// what the user chooses or types goes into the window's project.

#include <QIcon>
#include <QObject>

#include <string>

#include "desktop/hillslope/inputs/HillslopeInputWindow.h"

class CMultiSubCombo;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class HillslopeInputPanel : public QObject {
    Q_OBJECT
public:
    // Control numbers of the panel in the window's form.
    enum Control {
        RegionInfoGroup = 1042,
        ClimateCombo = 1043,
        StationLabel = 1044,
        ClimateDetailsButton = 1049,
        SlopeDetailsButton = 1050,
        SlopeCombo = 1051,
        CommentsLabel = 1099,
        SlopeFileLabel = 1100,
        ClimateFileLabel = 1101,
        StateLabel = 1102,
        CommentsEdit = 1103,
    };

    // The details buttons show the edit icon.
    HillslopeInputPanel(HillslopeInputWindow& window, QIcon editIcon);

    // The panel, made (and filled from the project) at the first call.
    QGroupBox* regionInfo();
    bool made() const { return box_ != nullptr; }

    // The combos, labels and comments from the project; nothing before the panel is made.
    void fillRegionInfo();
    void fillSlopeCombo();
    // Also the State and Station labels.
    void fillClimateCombo();
    // The comments edit into the project; without the panel the comments stay as read.
    void storeComments();
    // The State and Station labels again, when the panel shows.
    void refreshSidePanel();
    // The project takes the climate file: the summary titles and the labels follow.
    void takeClimateFile(const std::string& path);

    // The user's choices.
    void OnSlopeComboCloseUp();
    void OnClimateComboCloseUp();
    void OnClimateDetails();
    void OnCommentsChanged();

private:
    void createRegionInfo();
    void showStation(const project& p);

    HillslopeInputWindow& window_;
    QIcon editIcon_;
    QGroupBox* box_ = nullptr;
    QPlainTextEdit* comments_ = nullptr;
    QLabel* stateLabel_ = nullptr;
    QLabel* stationLabel_ = nullptr;
    CMultiSubCombo* slopeCombo_ = nullptr;
    CMultiSubCombo* climateCombo_ = nullptr;
    QToolButton* slopeDetails_ = nullptr;
    QToolButton* climateDetails_ = nullptr;
};
