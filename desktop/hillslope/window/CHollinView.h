#pragma once
// The form view of a hillslope project: the drawn profile with its climate,
// slope, soil and management sections above a row of buttons and the result
// grids, with the slope and climate choice, the comments and the units switch.
// The project lives in the document (CHollinDoc); the view opens it when it
// is first shown and edits it.

#include <QIcon>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/common/CommandTable.h"
#include "desktop/hillslope/calibration/CoverCalibrationCommand.h"
#include "desktop/hillslope/editing/ProfileEditController.h"
#include "desktop/hillslope/editing/ProfileEditWindow.h"
#include "desktop/hillslope/grids/HillslopeSectionGrids.h"
#include "desktop/hillslope/grids/SectionGridsWindow.h"
#include "desktop/hillslope/inputs/HillslopeInputPanel.h"
#include "desktop/hillslope/print/HillslopePrintWindow.h"
#include "desktop/hillslope/profile/ProfileEditState.h"
#include "desktop/hillslope/profile/ProfileResult.h"
#include "desktop/hillslope/profile/ProfileViewState.h"
#include "desktop/hillslope/results/HillslopeResultsController.h"
#include "desktop/hillslope/run/HillslopeRunController.h"
#include "desktop/hillslope/slope/ProjectSlopeEdit.h"
#include "desktop/hillslope/window/HillslopeFormLayout.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "platform/qt/View.h"

class CHollinDoc;
class ProfileBreak;
class QFrame;
class QGroupBox;
class QMenu;
class QPushButton;
class QSpinBox;
class HillslopeSegmentGrid;
class HillslopeSummaryGrid;
class project;

class CHollinView : public trov::qt::View,
                    private ProfileEditWindow,
                    private HillslopeInputWindow,
                    private ProjectSlopeEditFollowUp,
                    private CoverCalibrationWindow,
                    private HillslopeRunWindow,
                    private HillslopeResultsWindow,
                    private SectionGridsWindow,
                    private HillslopePrintWindow {
    Q_OBJECT
public:
    // What the application tells a view about its start: the start project of
    // the command line, and how to hide the splash before a question comes up.
    struct StartSettings {
        std::string startProject;
        std::function<void()> hideSplash;
    };

    // Control numbers of the form.
    enum Control {
        DrawingFrame = 1001,
        RunButton = 1007,
        TextOutputButton = 1008,
        RunOptionsButton = 1021,
        SoilLossGraphButton = 1022,
        ExaggerationEdit = 1027,
        RegionInfoGroup = HillslopeInputPanel::RegionInfoGroup,
        ClimateCombo = HillslopeInputPanel::ClimateCombo,
        StationLabel = HillslopeInputPanel::StationLabel,
        ClimateDetailsButton = HillslopeInputPanel::ClimateDetailsButton,
        SlopeDetailsButton = HillslopeInputPanel::SlopeDetailsButton,
        SlopeCombo = HillslopeInputPanel::SlopeCombo,
        ExaggerationSpin = 1066,
        CommentsLabel = HillslopeInputPanel::CommentsLabel,
        SlopeFileLabel = HillslopeInputPanel::SlopeFileLabel,
        ClimateFileLabel = HillslopeInputPanel::ClimateFileLabel,
        StateLabel = HillslopeInputPanel::StateLabel,
        CommentsEdit = HillslopeInputPanel::CommentsEdit,
        GraphicalOutputButton = 1158,
        ReturnPeriodsButton = 1438,
        SummaryGrid = HillslopeSectionGrids::SummaryGrid,
        ManagementGrid = HillslopeSectionGrids::ManagementGrid,
        SoilGrid = HillslopeSectionGrids::SoilGrid,
    };
    static constexpr int kHelpTopic = 131173;

    explicit CHollinView(QWidget* parent = nullptr);
    ~CHollinView() override;

    void setStartSettings(StartSettings settings) { start_ = std::move(settings); }
    CHollinDoc* GetDocument() const;
    // The document's project; null before it opened or when it could not be read.
    project* getProject() const;
    bool openFailed() const override { return openFailed_; }

    // Entries the start screen, the main frame and other windows call.
    void doRun();
    void doFileOpen();
    void doOpenProjectSet();
    void OnFileNewProjectSet();
    void doOpenWatershed();
    void setHillslopeLength(float length) override;
    void setHillslopeWidth(float width);
    void updateClimateLabels();

    void onInitialUpdate() override;
    bool onCommand(int id) override;
    std::optional<bool> commandEnabled(int id) const override;
    std::optional<bool> commandChecked(int id) const override;

    // Display.
    ProfileViewState profileState() const override;
    const ProfileResult& profileResult() const { return editing_->profile(); }
    void drawProfile(QPainter& painter);
    void takeProjectTitle(const QString& title);
    // The project summary on the print surface's painter, positions in twips.
    void OnPrint(QPainter& painter, const QRect& pageArea, int dotsPerInch);
    // File > Print (the print dialog) or print direct (the default printer).
    int printProject(bool direct);
    // File > Print Preview: the printout's page in the preview window.
    void previewPrintout();

    // Form state.
    bool isMetric() const { return metric_; }
    int exaggeration() const { return exaggeration_; }
    bool inputSelectionsShown() const override { return inputSelections_; }
    bool resultsValid() const override { return run_.resultsValid(); }
    // The last run's results no longer belong to the project's inputs (a calibration undone): they go.
    void forgetRun();
    bool inputsChanged() const { return run_.inputsChanged(); }
    bool isViewModified() const { return modified_; }
    // The project was changed (by the view or a dialog it opened): the document asks before it closes.
    void markModified() override;
    void setWatershedHillslope(bool on) { watershedHillslope_ = on; }
    int lowerPanelHeight() const override { return lowerPanelHeight_; }
    // Where the form placed its controls for the current size.
    const HillslopeFormLayout& formLayout() const { return layout_; }
    // The side panel of the input selections (slope and climate choice, comments);
    // made and filled when first shown or asked for.
    QGroupBox* regionInfo();
    // The soil and management grids, shown with the input selections; made (with the
    // sections, lengths and the last run's values) when first shown or asked for.
    HillslopeSegmentGrid& soilGrid();
    HillslopeSegmentGrid& managementGrid();
    HillslopeSummaryGrid& summaryGrid() const;

    // Result grids and form fields.
    void setupSummaryGrid();
    void setupSoilGrid();
    void setupManagementGrid();
    void setSummaryTitles() override;
    void showResults();
    void fillSoilNames() override;
    void fillManagementNames() override;
    void refreshSegmentLengths() override;
    void fillSlopeCombo() override;
    void fillClimateCombo() override;
    void storeComments();

    // Handlers of the form.
    void OnSlopeComboCloseUp();
    void OnClimateComboCloseUp();
    void OnClimateDetails() override;
    void OnSlopeDetails() override;
    // The editors of the hovered soil or management section.
    void editSoilSegment();
    void editManagementSegment();
    void OnRun();
    // Converts the project's OPSBANK managements into model managements in the runs folder.
    bool convertOpsbankManagements(project& p);
    void OnTextOutput();
    void OnRunOptions();
    void OnGraphicalOutput();
    void OnSoilLossGraph();
    void OnReturnPeriods();
    void OnCommentsChanged();
    void OnMetric();
    void OnInputSelections();
    // External programs: the Tools submenu is filled at the first run; each tool runs on the last run's files.
    void buildToolsMenu() override;
    void OnExternalTool(int tool);

    // Profile editing: the section commands of the Edit and context menus,
    // acting on the hovered or selected item.
    void OnViewEdit();
    void OnDeleteSection();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnImport();
    void OnChangeLength();
    void OnInsertBreak();
    // A click in a section grid (rows and columns as the grid counts them).
    void OnSoilGridClick(int row, int column);
    void OnManagementGridClick(int row, int column);
    const ProfileEditState& editState() const { return editing_->state(); }
    // Popup menu 205 for what the mouse is over, each entry's command as its data.
    std::unique_ptr<QMenu> buildContextMenu();

    // Menu commands.
    void OnFileOpen();
    void OnFileNew();
    void OnFileSave();
    void OnFileSaveAs();
    // Save As: the file dialog, then the save; true when the project was written under the chosen name.
    [[nodiscard]] bool chooseAndSaveAs();
    void OnNewWatershed();
    void OnCopyResults();
    void OnWinterProcesses();
    void OnAlternateSeepage();
    void OnBreakpointCheck();
    void OnCoverCalibration();
    void OnHomePage();
    void OnOnlineInterfaces();
    // Takes over what the preferences sheet changed in the Configuration.
    void takePreferences();

    QSize sizeHint() const override { return {1000, 700}; }
    QSize minimumSizeHint() const override { return {400, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createControls();
    void connectControls();
    bool openProject();
    std::optional<std::string> findProjectFile();
    void resetExaggeration() override;
    void inputsEdited() override;
    void takeClimateFile(const std::string& path) override;
    void refreshSidePanel();
    // The form as each of its topics sees it: the widget their dialogs and boxes belong to, and its project.
    QWidget& formWidget() override { return *this; }
    project* formProject() const override { return getProject(); }
    // What the input selections and the slope editor read of the form.
    bool generatorWindowShown() const override { return showGeneratorWindow_; }
    void slopeSaved() override;
    void slopeEditorClosed() override;
    void layoutForm();
    void enableOutputButtons(bool on);
    void paintBackBuffer();
    void invalidate() override;
    // What the profile editing reads of the form.
    bool painted() const override { return !notYetPainted_; }
    QImage* picture() override { return backBuffer_.isNull() ? nullptr : &backBuffer_; }
    QRect drawingFrame() const override;
    bool metric() const override { return metric_; }
    bool watershedHillslope() const override { return watershedHillslope_; }
    void setLowerPanelHeight(int height) override;
    // What the cover calibration reads of the form.
    bool runForCalibration() override;
    void calibrationKept() override { markModified(); }
    void calibrationUndone() override { forgetRun(); }
    // What the run reads of the form and does with its outcome (CHollinViewRun.cpp).
    bool showModelWindow() const override { return showModelWindow_; }
    void showOutputButtons(const HillslopeOutputButtons& buttons) override;
    void forgetSoilLoss() override;
    void clearRunValues() override;
    void showRunValues() override { showResults(); }
    GraphOutputHolder& graphHolder() override { return results_.graphHolder(); }
    void showSummaryTitles() override { setSummaryTitles(); }
    // What the result grids read of the form.
    bool runValuesValid() const override { return resultsValid(); }
    QIcon sectionEditIcon() const override { return editIcon_; }
    bool formPlaced() const override { return layout_.placed; }
    void lowerPanelAtLeast(int height) override;
    void soilGridClicked(int row, int column) override { OnSoilGridClick(row, column); }
    void managementGridClicked(int row, int column) override { OnManagementGridClick(row, column); }
    // What the printout reads of the form (CHollinViewPrint.cpp).
    bool resultsStale() const override { return inputsChanged(); }
    QString printTitle() const override;
    const HillslopeSegmentModel& soilRows() override;
    const HillslopeSegmentModel& managementRows() override;
    const HillslopeSummaryModel& summaryRows() const override;
    // The command table (CHollinViewCommandTable.cpp), filled when the view is made.
    void makeCommands();
    bool saveProjectAs(const std::string& path);

    CommandTable commands_;
    StartSettings start_;
    // The result buttons, the graphics-output holder and the external programs.
    HillslopeResultsController results_{*this};
    // The runs and the one owner of the run state.
    HillslopeRunController run_{*this};

    bool openFailed_ = false;
    bool notYetPainted_ = true;
    bool modified_ = false;
    bool watershedHillslope_ = false;
    bool metric_ = false;
    bool threeD_ = false;
    bool erosion_ = false;
    bool grid_ = false;
    bool showModelWindow_ = false;
    bool showGeneratorWindow_ = false;
    bool inputSelections_ = false;
    ProfileColourLimits limits_;
    int exaggeration_ = 1;
    int lowerPanelHeight_ = 150;

    // The one owner of the hover, the selection and the picture's regions.
    ProfileEditController* editing_ = nullptr;
    // The project path the frame's title was last taken from.
    std::string titledPath_;
    QImage backBuffer_;
    bool redraw_ = true;
    HillslopeFormLayout layout_;
    QIcon editIcon_;

    QFrame* drawingFrame_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* textOutputButton_ = nullptr;
    QPushButton* runOptionsButton_ = nullptr;
    QPushButton* graphicalOutputButton_ = nullptr;
    QPushButton* soilLossGraphButton_ = nullptr;
    QPushButton* returnPeriodsButton_ = nullptr;
    QSpinBox* exaggerationEdit_ = nullptr;
    // The summary and section grids.
    std::unique_ptr<HillslopeSectionGrids> grids_;
    // The input selections' side panel: slope and climate choice, station labels, comments.
    HillslopeInputPanel* inputs_ = nullptr;
};
