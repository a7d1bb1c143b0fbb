#pragma once
// "OPSBANK Management Editor": one JSON management (".mgt") of a hillslope
// project as a grid of dated operations, each with the crop it plants, the
// residue it adds and their amounts, beside the management's contouring,
// contour years and description. Names come from the local OPSBANK records;
// choosing an operation fills the row from its record. The rows and their
// commands live in OpsbankRowTable, the save in opsbank_save; this window
// wires them to the grid and the dialogs.

#include <QDialog>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/management/opsbank/OpsbankRowTable.h"

class OpsbankRotation;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct OpsbankEditorValues;

namespace trov::qt {
class GridCtrl;
}

class CRotable3 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 458;
    static constexpr int kGridRows = OpsbankRowTable::kDataRows + 1;
    enum Control {
        OperationGrid = 1643,
        SaveAsButton = 1644,
        ContourYearsEdit = 1672,
        DescriptionEdit = 1674,
        ContouringBox = 1676,
        HelpButton = 1072,
    };

    enum Column {
        NumColumn,
        DateColumn,
        DetColumn,
        IntvColumn,
        OperationColumn,
        CropColumn,
        ResidueColumn,
        ResidueAmountColumn,
        YieldColumn,
        YieldUnitColumn,
        ColumnCount
    };
    // The caller owns the management, which the editor changes on Save. The
    // editor installs an OPSBANK library of its own for the data folder and
    // copies its names for the dialogs it opens.
    explicit CRotable3(OpsbankRotation* management, QWidget* parent = nullptr);
    ~CRotable3() override;

    void OnSave();
    void OnSaveAs();
    void OnHelp();
    void OnGridClick(int row, int column);
    void OnEditDate();
    void OnEditOperation();
    void OnCopy();
    void OnDelete();
    void OnInsertRow();
    void OnPaste();
    void OnInsertRotationFile();
    void OnSaveAsRotationFile();
    void OnChangeYear();
    // A command of the "Rotation" menu (rotation_menu::Command).
    void runCommand(int command);

    // The contouring entries in list order.
    static const std::vector<std::string>& contourChoices();

    // For tests and the callers.
    trov::qt::GridCtrl* grid() const { return grid_; }
    QComboBox* contouringList() const { return contouring_; }
    QLineEdit* contourYearsEdit() const { return contourYears_; }
    QLineEdit* descriptionEdit() const { return description_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* saveAsButton() const { return saveAs_; }
    QPushButton* helpButton() const { return help_; }
    QMenu* contextMenu() const { return menu_; }
    const OpsbankRowTable& rows() const { return table_; }
    const std::string& path() const { return path_; }

protected:
    // Keeps the Yield Unit column fitted to the grid's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void setUpGrid();
    void fillGrid();
    void fillContourChoices();
    void updateTitle();
    void fitYieldUnitColumn();

    // The grid is the working copy: commands read it into the table and show
    // the table again afterwards.
    void takeGrid();
    void showRows();
    void writeRowRecord(int gridRow, const OpsbankRowRecord& record);
    void setAmountCell(int gridRow, int column, const std::string& text);
    OpsbankEditorValues editorValues() const;
    [[nodiscard]] bool saveManagement(const std::string& path);

    // Choosers of the clicked cell (CRotable3Cells.cpp).
    std::optional<std::string> chooseName(int row, int column);
    void fillFromOperation(int row, const std::string& operation);
    void fillFromCrop(int row, const std::string& crop);

    // First and last selected grid rows; the focus row.
    std::optional<std::pair<int, int>> selectedRows() const;
    int focusRow() const;

    OpsbankRotation* management_;
    std::string path_;
    OpsbankRowTable table_;

    trov::qt::GridCtrl* grid_ = nullptr;
    QComboBox* contouring_ = nullptr;
    QLineEdit* contourYears_ = nullptr;
    QLineEdit* description_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    QPushButton* help_ = nullptr;
    QMenu* menu_ = nullptr;
};
