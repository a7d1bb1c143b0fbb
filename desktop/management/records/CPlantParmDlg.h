#pragma once
// The record parameter editor: one record of one of ten kinds as a grid of
// parameters, with the record's comment lines, a unit switch, Save into the
// kind's database and Save As a new user record. Shipped (locked) records can
// be shown and copied, never changed.

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/management/records/PlantParmSheet.h"

class DatabaseRecord;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class PlantParmModel;
class RecordHeaderBoxes;
struct manEditOperation;

class CPlantParmDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 172;
    enum Control {
        NameBox = 1032,
        ParameterGrid = 1651,
        TillageDepthEdit = 1009,
        TillageTypeBox = 1010,
        RowWidthEdit = 1011,
        SenescenceEdit = 1591,
        UnitsBox = 1070,
    };

    // The chooser of the channel's management: a rotation file's path relative
    // to the managements folder, without ".rot"; nothing when cancelled.
    using RotationChooser = std::function<std::optional<std::string>(QWidget* parent)>;
    static void setRotationChooser(RotationChooser chooser);

    CPlantParmDlg(std::string recordName, std::string kindText, std::vector<std::string> names,
                  const manEditOperation* operation, bool callerMetric, QWidget* parent = nullptr);
    ~CPlantParmDlg() override;

    // Results after Save.
    const std::string& recordName() const { return recordName_; }
    DatabaseRecord* currentRecord() const { return record_; }
    float rowWidthMetres() const { return rowWidthMetres_; }
    int senescenceDay() const { return senescenceDay_; }
    float tillageDepthMetres() const { return tillageDepthMetres_; }
    int tillageType() const { return tillageType_; }
    bool englishUnits() const { return english_; }
    bool isChanged() const { return changed_; }

    // Controls, for the callers' tests.
    QTableView* grid() const { return grid_; }
    PlantParmModel* model() const { return model_; }
    RecordHeaderBoxes* header() const { return header_; }
    QCheckBox* unitsBox() const { return unitsBox_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* saveAsButton() const { return saveAsButton_; }
    QLineEdit* rowWidthEdit() const { return rowWidthEdit_; }
    QLineEdit* senescenceEdit() const { return senescenceEdit_; }
    QLineEdit* tillageDepthEdit() const { return tillageDepthEdit_; }
    QComboBox* tillageTypeBox() const { return tillageTypeBox_; }
    QLabel* rowWidthLabel() const { return rowWidthLabel_; }
    QLabel* tillageDepthLabel() const { return tillageDepthLabel_; }

    void OnRecordChosen();
    void OnUnits();
    void OnSave();
    void OnSaveAs();
    void OnHelp();
    void OnEndEdit();
    void OnGridClick(const QModelIndex& cell);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isKind(PlantParmKind::Id id) const;
    void setUpGrid();
    void fillExtras();
    void setCommentsReadOnly();
    bool storeStep(bool ask);
    // A new record (target null) or the target, with the source's parameters.
    DatabaseRecord* copyRecord(DatabaseRecord* target, const std::string& key, const std::string& name,
                               const DatabaseRecord* source);
    void readExtras();

    std::string recordName_;
    const manEditOperation* operation_;
    bool callerMetric_;
    bool english_ = false;
    bool changed_ = false;
    PlantParmSheet sheet_;
    DatabaseRecord* record_ = nullptr;
    float rowWidth_ = 0;  // in the unit shown
    float rowWidthMetres_ = 0;
    int senescenceDay_ = 0;
    float tillageDepth_ = 0;  // in the unit shown
    float tillageDepthMetres_ = 0;
    int tillageType_ = 0;

    RecordHeaderBoxes* header_;
    PlantParmModel* model_;
    QTableView* grid_;
    QLabel* tillageDepthLabel_;
    QLineEdit* tillageDepthEdit_;
    QLabel* rowWidthLabel_;
    QLineEdit* rowWidthEdit_;
    QLabel* senescenceLabel_;
    QLineEdit* senescenceEdit_;
    QLabel* tillageTypeLabel_;
    QComboBox* tillageTypeBox_;
    QCheckBox* unitsBox_;
    QPushButton* saveButton_;
    QPushButton* saveAsButton_;
};
