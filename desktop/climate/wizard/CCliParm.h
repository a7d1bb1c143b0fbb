#pragma once
// "Verify Parameter File": a station parameter file as a monthly table with
// the derived monthly precipitation and wet days, the station's location,
// elevation and storm rates, in English or metric units. The fourth step of the
// new-location wizard and the only page of "View/Edit a PLUVEX Parameter File".
// Its save step writes the edited values back into the file.

#include <QWizardPage>

#include <memory>
#include <string>

#include "desktop/climate/wizard/ClimateWizardState.h"
#include "desktop/climate/wizard/ParVerifyTable.h"
#include "engine/inputs/StationPar.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
namespace trov::qt {
class GridCtrl;
}

class CCliParm : public QWizardPage {
    Q_OBJECT
public:
    enum Control {
        NameText = 1071,
        FileText = 1494,
        NoteText = 1491,
        UnitsBox = 1518,
        LatitudeBox = 1495,
        LongitudeBox = 1496,
        RefreshButton = 1431,
        UndoButton = 1530,
    };

    explicit CCliParm(ClimateWizardState& wizard, QWidget* parent = nullptr);
    ~CCliParm() override;

    void initializePage() override;  // OnSetActive: the file as it is on disk
    bool validatePage() override;    // Next and Finish: the save step
    int nextId() const override;
    int OnWizardBack() const;
    // OK of the kind-2 sheet: asks, then saves; false keeps the sheet open.
    bool OnOK();
    // Cancel: the new location's file is removed in kind 1.
    void OnCancel();

    void OnEnglishUnits();
    void OnRefresh();
    void OnUndoAllChanges();
    // The table and boxes into the station file; true when written (or nothing was loaded).
    [[nodiscard]] bool saveParameters();

    const stationPar* station() const { return station_.get(); }
    bool englishUnits() const { return englishUnits_; }
    trov::qt::GridCtrl* grid() const { return grid_; }
    QCheckBox* unitsBox() const { return units_; }
    QDoubleSpinBox* box(int control) const;
    QLabel* label(int control) const;
    QPushButton* refreshButton() const { return refresh_; }
    QPushButton* undoButton() const { return undo_; }

private:
    std::string fullPath() const;
    bool loadParameters();
    void fillTable();
    bool tableReads();
    void keepTableEdits();
    void showUnits(bool shownWereEnglish);
    par_verify::Edits edits() const;
    void showEdits(const par_verify::Edits& e);
    void showLocation();

    ClimateWizardState& wizard_;
    std::unique_ptr<stationPar> station_;
    bool englishUnits_ = true;
    float originalElevation_ = 0, originalMaxRate30Min_ = 0, originalMaxRate6Hour_ = 0;

    QLabel* nameLabel_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QLabel* note_ = nullptr;
    QCheckBox* units_ = nullptr;
    QDoubleSpinBox* latitude_ = nullptr;
    QDoubleSpinBox* longitude_ = nullptr;
    QDoubleSpinBox* elevation_ = nullptr;
    QDoubleSpinBox* rate30_ = nullptr;
    QDoubleSpinBox* rate6_ = nullptr;
    QDoubleSpinBox* yearly_ = nullptr;
    QLabel* elevationLabel_ = nullptr;
    QLabel* rate30Label_ = nullptr;
    QLabel* rate6Label_ = nullptr;
    QLabel* yearlyLabel_ = nullptr;
    trov::qt::GridCtrl* grid_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* undo_ = nullptr;
};
