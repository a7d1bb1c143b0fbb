#pragma once
// "Soil Database Editor": shows and edits one soil file: the soil-wide values,
// the layers in a grid, an optional restricting layer and a colour. Any soil of
// the soils folder can be picked from the list. Save writes over the current
// file (and, for a project's soil section, can update every section using the
// soil); Save As writes a new file under the soils folder and stays open.
// After exec() the caller reads wasSavedAs() and currentSoil() before
// destroying the dialog.

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/soil/SoilEditValues.h"
#include "desktop/hillslope/soil/SoilLayerTable.h"
#include "desktop/hillslope/fields/ShownValues.h"

class CMultiSubCombo;
class ProfileBreak;
class project;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class soil;
class SoilColourSwatch;

namespace trov::qt {
class GridCtrl;
}

class CSoildlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = res::SoilEditorDialog;

    // A soil alone; the caller keeps its soil (the dialog never frees it).
    CSoildlg(soil* s, bool english, QWidget* parent = nullptr);
    // The soil of a project's soil section.
    CSoildlg(project* p, ProfileBreak* section, soil* s, bool english, QWidget* parent = nullptr);
    ~CSoildlg() override;

    // 1 after Save As wrote a file.
    int wasSavedAs() const { return savedAs_; }
    // The soil shown last, with its path and name; the caller's soil or one the dialog owns.
    soil* currentSoil() const { return current_; }

    void OnSave();
    void OnSaveAs();
    void OnPrint();
    void OnHelp();
    // Enter: closes with OK without writing when every number field reads.
    void OnOK();
    void OnEnglishUnits();
    void OnModelCalculate(int which);
    void OnRestrictingLayer();
    void OnRockType();
    void OnSoilChosen();

    // The controls, by their resource numbers.
    QLineEdit* edit(int id) const;
    QLabel* label(int id) const;
    QCheckBox* check(int id) const;
    CMultiSubCombo* soilList() const { return soilList_; }
    QComboBox* rockList() const { return rockList_; }
    trov::qt::GridCtrl* grid() const { return grid_; }
    SoilColourSwatch* swatch() const { return swatch_; }
    QPushButton* button(int id) const;
    // True when the user changed something since the soil was shown or saved.
    bool hasEdits() const { return edited_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The four values with a "Have Model Calculate" box, in the order interrill, rill, shear, conductivity.
    static constexpr int kModelValues = 4;
    // The kinds of the fields noted in shown_ beside the model values (0 to 3); they show stored units.
    enum PlainKind { ShownAlbedo = kModelValues, ShownSaturation, ShownRestrictingValue, ShownRestrictingKsat };

    void buildControls();
    void connectControls();
    void OnInitDialog();
    void setupGrid();
    void fitGrid();
    void fillSoilList();
    void selectCurrentEntry(bool openFolders);
    void showSoil();
    void showRestricting(const soil_edit::SoilFormValues& v);
    void showModelValue(int which, float value);
    void showUnitLabels();
    void convertShownValues(bool toEnglish);
    void enableRestrictingKsat(bool fromConfiguration);
    void replaceCurrent(std::unique_ptr<soil> next);
    void markEdited() { edited_ = true; }
    bool english() const;

    SoilLayerTable::Rows gridRows() const;
    void showGridRows(const SoilLayerTable::Rows& rows);
    bool selectedEntryIsFolder() const;
    bool organicMatterAccepted() const;
    // The form's values in display units; nothing after a number-field message.
    // An empty model-calculated field reads as 0 when asked, else it is refused.
    std::optional<soil_edit::SoilFormValues> readForm(bool emptyMeansCalculated);
    // Takes the form into the soil; false after a field's message.
    bool storeInto(soil& s);
    // The values whose fields still show what the form showed keep their stored value.
    void keepShownValues(soil& s) const;
    std::optional<float> shownValue(int kind, bool english, const QLineEdit* e) const;
    // Writes the form into a copy of the soil and takes the copy only when it was written.
    bool storeAndWrite(soil& s);
    bool askDiscardEdits();

    soil* callerSoil_;  // never freed here
    soil* current_;
    std::unique_ptr<soil> owned_;  // the current soil when it is not the caller's
    project* project_ = nullptr;
    ProfileBreak* section_ = nullptr;
    bool englishAtStart_;
    int savedAs_ = 0;
    bool edited_ = false;
    std::array<float, kModelValues> remembered_{};
    ShownValues shown_;  // the model fields' and layer cells' texts as the form showed them

    CMultiSubCombo* soilList_ = nullptr;
    QLineEdit* texture_ = nullptr;
    QLineEdit* albedo_ = nullptr;
    QLineEdit* saturation_ = nullptr;
    std::array<QLineEdit*, kModelValues> modelEdits_{};
    std::array<QLabel*, kModelValues> unitLabels_{};
    std::array<QCheckBox*, kModelValues> modelChecks_{};
    QCheckBox* englishUnits_ = nullptr;
    QCheckBox* useRestricting_ = nullptr;
    QComboBox* rockList_ = nullptr;
    QLineEdit* restrictingKsat_ = nullptr;
    QLabel* restrictingKsatLabel_ = nullptr;
    QLineEdit* restrictingValue_ = nullptr;
    QLabel* restrictingValueLabel_ = nullptr;
    SoilColourSwatch* swatch_ = nullptr;
    trov::qt::GridCtrl* grid_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};
