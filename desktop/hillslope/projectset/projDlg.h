#pragma once
// "TROV Project Set: %s": the modeless window of one project set. Its grid
// lists the set's hillslope projects; the ticked ones run one after another
// through the model, optionally with a common slope, climate, soil,
// management or number of years, and each row shows the project's average
// annual results. At most one such window is open at a time.

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

#include "desktop/hillslope/projectset/ProjectSetComments.h"
#include "desktop/hillslope/projectset/ProjectSetRun.h"

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;

namespace trov::qt {
class GridCtrl;
}

class projDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 182;
    enum Control {
        OkButton = 1,
        Grid = 1651,
        RunSelectedButton = 1060,
        AddProjectsButton = 1208,
        SaveSetAsButton = 1176,
        SelectAllButton = 1221,
        ClearAllButton = 1222,
        CommonSlopeCheck = 1123,
        CommonClimateCheck = 1074,
        CommonSoilCheck = 1124,
        CommonManagementCheck = 1126,
        CommonYearsCheck = 1184,
        KeepOutputsCheck = 1127,
        KeepInputsCheck = 1128,
        ClimateList = 1177,
        SlopeList = 1178,
        SoilList = 1179,
        ManagementList = 1215,
        YearsEdit = 1323,
    };
    // The grid's context menu "Projects".
    enum Command {
        RemoveFromSet = 32810,
        CopyToClipboard = 32816,
        SortBySoilLoss = 32893,
        SortByRunoff = 32894,
        SelectRows = 33082,
        UnselectRows = 33083,
    };
    enum Column {
        NumberColumn = 0,
        RunCheckColumn = 1,
        NameColumn = 2,
        DescriptionColumn = 3,
        RunCellColumn = 4,
        EditCellColumn = 5,
        PrecipitationColumn = 6,
        RunoffColumn = 7,
        SoilLossColumn = 8,
        SedimentYieldColumn = 9,
        YearsColumn = 10,
        FileColumn = 11,
        ColumnCount = 12,
    };

    // Creates the window, shown at once, on the set file of the path (a file
    // that is not there yet is an empty set). The owner is told nothing and
    // may go before the window does.
    projDlg(std::string setPath, bool metric, QWidget* owner);
    ~projDlg() override;

    // The program's one project set window: opens one on the set when none is
    // open, else leaves the open one as it is; the window that is open.
    // Without a units flag the configured units are shown.
    static projDlg* openProjectSet(const std::string& path, QWidget* parent,
                                   std::optional<bool> metric = std::nullopt);
    // A window on a new set "Unnamed.prs" in the projects folder.
    static projDlg* newProjectSet(QWidget* parent, std::optional<bool> metric = std::nullopt);
    static projDlg* current();

    void OnInitDialog();
    // OK: offers to save a changed set, then closes the window; a save that
    // failed keeps it open.
    void OnOK();
    // Cancel, Esc and the close box: closes without asking.
    void OnCancel();
    void closeWindow() { OnCancel(); }

    bool readSet(const std::string& path);
    // Writes the rows and the set's comments; false, after a box that names the
    // file and why, when the file could not be written (the set then stays changed).
    [[nodiscard]] bool writeSet(const std::string& path);
    // Runs the project of the row (1-based); true when it ran and its results were read.
    bool runRow(const std::string& path, int row, bool keepGraphics);

    void OnRunSelected();
    void OnAddProjects();
    void OnSaveSetAs();
    void OnSelectAll() { tickNamedRows(true); }
    void OnClearAll() { tickNamedRows(false); }
    // A command of the context menu; false for one it does not know.
    bool onCommand(int id);
    // Adds projects as new rows, as Add Projects to Set does after its chooser.
    void addProjects(const std::vector<std::string>& paths);
    // Runs one row alone (the run cell of the grid), ticked or not.
    void runSingleRow(int row);

    const std::string& setPath() const { return setPath_; }
    bool isModified() const { return modified_; }
    bool isMetric() const { return metric_; }
    int projectRowCount() const;
    trov::qt::GridCtrl* grid() const { return grid_; }
    QMenu* contextMenu() const { return menu_; }

signals:
    // The window is going; its opener forgets it.
    void projectSetClosed(projDlg* window);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { OnCancel(); }
    void accept() override { OnOK(); }

private:
    void createControls();
    QWidget* createCommonControls();
    void setupGrid();
    void fillCommonLists();
    void updateTitle(const std::string& path);

    // Rows.
    void setRow(int row, const std::string& path);
    void prepareRow(int row);
    void renumberRows();
    void tickNamedRows(bool ticked);
    void tickSelectedRows(bool ticked);
    std::pair<int, int> selectedRows() const;
    void removeSelectedRows();
    void copySelection() const;
    void sortByColumn(int column);
    void exchangeRows(int a, int b);
    void clearResults(int row, int lastColumn);
    void onCellClicked(int row, int column);
    void showResult(int row, const ProjectSetRowResult& result);

    ProjectSetCommons commonsFromControls() const;

    std::string setPath_;
    bool metric_;
    QPointer<QWidget> owner_;
    bool modified_ = false;
    project_set::SetComments comments_;

    trov::qt::GridCtrl* grid_ = nullptr;
    QMenu* menu_ = nullptr;
    QCheckBox* commonSlope_ = nullptr;
    QCheckBox* commonClimate_ = nullptr;
    QCheckBox* commonSoil_ = nullptr;
    QCheckBox* commonManagement_ = nullptr;
    QCheckBox* commonYears_ = nullptr;
    QCheckBox* keepOutputs_ = nullptr;
    QCheckBox* keepInputs_ = nullptr;
    QComboBox* slopes_ = nullptr;
    QComboBox* climates_ = nullptr;
    QComboBox* soils_ = nullptr;
    QComboBox* managements_ = nullptr;
    QSpinBox* years_ = nullptr;
};

// The entries of the hillslope window and the start screen.
inline projDlg* openProjectSet(const std::string& path, QWidget* parent) {
    return projDlg::openProjectSet(path, parent);
}
inline projDlg* newProjectSet(QWidget* parent) { return projDlg::newProjectSet(parent); }
