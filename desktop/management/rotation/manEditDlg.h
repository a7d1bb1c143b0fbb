#pragma once
// "Rotation Table": the editor of one management rotation. The rotation's
// dated operations are rows of a grid (type, record name, comments); rows are
// inserted, deleted, copied, pasted and re-dated, a rotation file can be
// inserted, and the result is saved to the rotation's file, to another file or
// in part to a new file. The rows and their rules live in plain classes beside
// it (RotationRowTable, rotation_rows, RotationSaving); this window wires them
// to the grid and the dialogs.

#include <QDialog>

#include <optional>
#include <string>
#include <utility>

#include "desktop/management/rotation/RotationOperationTypes.h"
#include "desktop/management/rotation/RotationRecordLists.h"
#include "desktop/management/rotation/RotationRowTable.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ProfileBreak;
class RotationTimeline;
class project;
class rotation;
struct RotationEditorValues;

namespace trov::qt {
class GridCtrl;
}

class manEditDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 1547;
    static constexpr int kMinimumGridRows = 500;
    enum Control {
        DescriptionEdit = 1035,
        SaveButton = 1081,
        DrainageText = 1096,
        DrainageButton = 1097,
        PrintButton = 1161,
        HelpButton = 1171,
        SaveAsButton = 1208,
        TimelineSwitch = 1277,
        OperationGrid = 1651,
    };

    enum Column { NumColumn, DateColumn, TypeColumn, ParameterColumn, NameColumn, CommentsColumn, ColumnCount };
    // The caller owns the rotation (and the project and section, which may be null).
    manEditDlg(project* proj, rotation* rot, ProfileBreak* section, bool metricUnits, QWidget* parent = nullptr);
    ~manEditDlg() override;

    // Row commands (grid selection) and the buttons.
    void OnEditDate();
    void OnEditOperation();
    void OnCopy();
    void OnCut();
    void OnDelete();
    void OnInsertRow();
    void OnPaste();
    void OnInsertRotationFile();
    void OnSaveAsRotationFile();
    void OnChangeYear();
    void OnSave();
    void OnSaveAs();
    void OnDrainage();
    void OnPrint();
    // A command of the context menu (rotation_menu::Command).
    void runCommand(int command);

    // Rows and cells.
    bool checkGridDates();
    // The dates typed into the grid go into the rows, before a command moves
    // or redraws them; grid rows `removed` (first, last) are left out, their
    // command drops them. False, after the box, when a date cannot be read.
    bool takeTypedDates(std::optional<std::pair<int, int>> removed = std::nullopt);
    bool hasNewerOperations() const;
    void applyTypeText(int rowIndex, const std::string& text);
    void applyOperationType(int code, int rowIndex);
    void describeRow(int code, int gridRow);
    void editOperationParameters(int gridRow);
    void refreshRows();

    // The title the printout's footer repeats.
    static const QString& printTitle();

    // For tests and the callers.
    trov::qt::GridCtrl* grid() const { return grid_; }
    RotationTimeline* timeline() const { return timeline_; }
    // The context menu, made when first asked for (a right click).
    QMenu* contextMenu();
    QLineEdit* descriptionEdit() const { return description_; }
    QLabel* drainageLabel() const { return drainageText_; }
    QCheckBox* showTimelineBox() const { return showTimeline_; }
    QPushButton* drainageButton() const { return drainage_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* saveAsButton() const { return saveAs_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* helpButton() const { return help_; }
    QFrame* colourSwatch() const { return swatch_; }
    const RotationRowTable& rows() const { return table_; }
    bool isCropland() const { return cropland_; }
    int rotationColor() const { return rotationColor_; }
    void setRotationColor(int colour);
    const std::string& drainageName() const { return drainageName_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setUpColumns();
    void ensureGridRows(int rowsNeeded);
    void setUpInitialRow();
    void loadRows();
    void updateTitle();
    void showDrainage(const std::optional<std::string>& name);
    void onCellClicked(int row, int column);
    void onCellEdited(int row, int column);
    void setNameCell(int gridRow, const std::optional<RotationRecordLists::Kind>& list);
    void setComments(int gridRow, const std::string& text);
    // Widens the Comments column (never narrows it) so that the text shows whole.
    void widenCommentsFor(const QString& text);
    // Wide enough for every column of the grid, within the screen.
    void fitWindowToColumns();
    void clearGridRows(int from, int to);
    void highlightGridRow(int previous, int row);
    void pickColour();
    void timelineToggled(bool shown);
    // First and last selected grid rows; the focus row.
    std::optional<std::pair<int, int>> selectedRows() const;
    int focusRow() const;

    // Saving (manEditDlgSave.cpp).
    RotationEditorValues editorValues() const;
    [[nodiscard]] bool writeEditorRotation(rotation& checked);
    void finishSave();
    [[nodiscard]] bool saveAsOnce();
    // True, after the box, when version 98.4 would be written with "+" operations.
    bool refusesNewerOperations() const;

    // Parameters of one row (manEditDlgOperation.cpp).
    bool editPlant(int index, int gridRow, bool perennial);
    void editTillage(int index, int gridRow);
    void editInitial(int index, int gridRow);
    void editRecord(const char* kind, RotationRecordLists::Kind list, const std::string& name);
    void editBurning(manEditOperation& row, int gridRow, const std::string& name);
    void editCut(manEditOperation& row, int gridRow, int type);
    void editStandFlatRemoval(manEditOperation& row, int gridRow, const std::string& name);
    void editGrazing(int gridRow, const std::string& name);
    std::string rowName(int gridRow) const;

    project* project_;
    rotation* rotation_;
    ProfileBreak* section_;
    bool metricUnits_;
    bool cropland_;
    RotationRowTable table_;
    rotation_types::OperationTypeNames types_;
    std::string drainageName_;
    int rotationColor_ = 0xffffff;
    bool updating_ = false;

    RotationTimeline* timeline_ = nullptr;
    trov::qt::GridCtrl* grid_ = nullptr;
    QLabel* drainageText_ = nullptr;
    QLineEdit* description_ = nullptr;
    QCheckBox* showTimeline_ = nullptr;
    QPushButton* drainage_ = nullptr;
    QFrame* swatch_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* print_ = nullptr;
    QMenu* menu_ = nullptr;
};
