#pragma once
// "Impoundment Database": the editor of the impoundment definition records.
// One record at a time: its outlet structures with their forms, the grid of
// the shown structure's parameters (or its stage-discharge table), the
// miscellaneous values, the stage-area-length table and three comment lines;
// the structure picture in a frame and in a picture window beside the editor.

#include <QDialog>
#include <QPointer>

#include <array>
#include <string>
#include <vector>

#include "desktop/map/editors/ImpoundRecordForm.h"

class CBitmapDlg;
class ImpoundDB;
class ImpoundPictureFrame;
class ImpoundRecord;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSplitter;

namespace trov::qt {
class GridCtrl;
}

class CImpoundDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kStructureBoxes = 7;

    CImpoundDlg(std::string recordName, std::vector<std::string> names, bool metric, QWidget* parent = nullptr);
    ~CImpoundDlg() override;

    // The commands.
    void OnSave();
    void OnSaveAs();
    void OnEnglishUnits();
    void switchRecord(const std::string& name);
    void toggleStructure(int box);
    void editStructure(int box);
    void openPictureWindow();

    const std::string& recordName() const { return recordName_; }
    bool isEnglish() const { return english_; }
    int shownKind() const { return shownKind_; }
    const std::string& pictureFile() const { return pictureFile_; }
    CBitmapDlg* pictureWindow() const;
    const impound_form::PendingStructures& pending() const { return pending_; }

    QComboBox* nameBox() const { return nameBox_; }
    QLineEdit* commentEdit(int line) const { return comments_[static_cast<size_t>(line)]; }
    QCheckBox* structureBox(int box) const { return boxes_[static_cast<size_t>(box)].check; }
    QPushButton* editButton(int box) const { return boxes_[static_cast<size_t>(box)].edit; }
    QComboBox* formList(int box) const { return boxes_[static_cast<size_t>(box)].forms; }
    trov::qt::GridCtrl* miscGrid() const { return miscGrid_; }
    trov::qt::GridCtrl* structureGrid() const { return structureGrid_; }
    trov::qt::GridCtrl* stageGrid() const { return stageGrid_; }
    QCheckBox* unitsBox() const { return unitsBox_; }
    QSplitter* divider() const { return divider_; }

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    struct StructureBox {
        QCheckBox* check = nullptr;
        QComboBox* forms = nullptr;  // the drop spillway's and the emergency spillway's
        QPushButton* edit = nullptr;
    };

    void buildStructureBoxes(QWidget* group);
    void loadRecord();
    ImpoundRecord* findRecord(const std::string& name) const;
    // Fills the structure grid for the kind; with the tables also the other two.
    void fillGrids(int kind, bool withTables);
    void fillStructureList(int kind);
    void fillStageDischarge();
    void fillMisc();
    void fillStageAreaLength();
    void showStructureBoxes();
    void showStructurePicture(int kind);
    void chooseStructureSize(int row, int column);

    // Writes the controls' values into the record (the shown one or a new one).
    void storeInto(ImpoundRecord& record) const;
    std::array<std::string, 3> commentTexts() const;
    std::vector<impound_form::TableRow> tableRows(const trov::qt::GridCtrl& grid, int columns) const;
    std::vector<std::string> valueColumn(const trov::qt::GridCtrl& grid, int rows) const;
    // Asks before the shown record's unsaved edits are left; false when storing them failed.
    bool leaveRecord();
    // Saves the database; a failure has been reported and keeps the editor open.
    [[nodiscard]] bool saveDatabase();

    std::string recordName_;
    std::vector<std::string> names_;
    bool english_;
    ImpoundDB* db_ = nullptr;
    ImpoundRecord* record_ = nullptr;
    int shownKind_ = -1;
    impound_form::PendingStructures pending_;
    bool edited_ = false;
    bool filling_ = false;
    std::string pictureFile_;
    // Null once closed or gone; Qt tracks it, since the window goes with the dialog
    // too, when no handler may write here any more.
    QPointer<CBitmapDlg> pictureWindow_;

    QComboBox* nameBox_;
    std::array<QLineEdit*, 3> comments_{};
    ImpoundPictureFrame* frame_;
    std::array<StructureBox, kStructureBoxes> boxes_{};
    trov::qt::GridCtrl* miscGrid_;
    trov::qt::GridCtrl* structureGrid_;
    trov::qt::GridCtrl* stageGrid_;
    QSplitter* divider_;
    QCheckBox* unitsBox_;
    QPushButton* saveAsButton_;
    QPushButton* saveButton_;
};
