#pragma once
// The side panel of a watershed window: the Run and Summary buttons, the
// brief results, the site description, the selected element's details, the
// legend of the map's layers and the selected slope profile, each pane
// switched on and off by its check box and stacked below the buttons.

#include <QScrollArea>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/watershed/state/WatershedLegend.h"
#include "desktop/watershed/panel/ElementDetails.h"
#include "desktop/watershed/panel/SidePanel.h"
#include "desktop/watershed/panel/SidePanelElement.h"
#include "desktop/watershed/panel/SidePanelLayout.h"

class ChartFrame;
class GraphPlot;
class ProjectNet;
class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableView;
class SidePanelDetailsModel;
class SidePanelLegendModel;
class SidePanelListener;

class CLayoutView : public QScrollArea, public SidePanel {
    Q_OBJECT
public:
    static constexpr int kDialogId = 257;
    enum Control {
        RunButton = 1307,
        SummaryButton = 1308,
        SiteDescriptionSwitch = 1337,
        ComponentDetailsSwitch = 1338,
        OutputSummarySwitch = 1339,
        LegendSwitch = 1340,
        SlopeProfileSwitch = 1341,
        SiteDescriptionEdit = 1223,
        SummaryCaption = 1311,
        SummaryDischarge = 1312,
        SummaryArea = 1313,
        SummarySediment = 1314,
        ProfileFrame = 1328,
        DetailsGrid = 1627,
        LegendGrid = 1628,
        DetailsTabs = 1629,
    };
    static constexpr int kLegendGridRows = 10;

    // The project gives the site description; the listener takes the buttons. Either may be null.
    CLayoutView(ProjectNet* project, SidePanelListener* listener, QWidget* parent = nullptr);
    ~CLayoutView() override;

    // The watershed window made the panel before its map view read the
    // project: the view hands over the project and its document here.
    void attach(ProjectNet* project, SidePanelListener* listener) {
        project_ = project;
        listener_ = listener;
    }

    // The site description from the project, the tabs; then the panel sends
    // itself "Options > Layout View" for the watershed document.
    void onInitialUpdate();

    // ---- called by the watershed document and view ----
    void showComponentDetails(std::optional<SidePanelElement> element) override;
    void plotSlopeProfile() override;
    void showBriefResults(const SidePanelElement& outlet) override;
    void enableSummaryButton(bool enable) override;
    bool selectLegendRow(int row, unsigned colour, std::string_view name, bool check) override;
    void clearLegend() override;
    void setLegendTitle(std::string_view title) override;
    void showLegendPane(bool show = true) override;
    void redrawGrid() override;
    void setGridRowCount(int rows) override;
    void setMetric(bool metric) override { metric_ = metric; }
    bool isMetric() const override { return metric_; }

    const std::optional<SidePanelElement>& selectedElement() const { return selected_; }
    const GraphPlot* chart() const { return chart_.get(); }
    const WatershedLegend& legend() const;
    const side_panel::PaneSwitches& paneSwitches() const { return switches_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnRun();
    void OnSummary();
    void OnToggleSiteDescription();
    void OnToggleComponentDetails();
    void OnToggleSlopeProfile();
    void OnToggleLegend();
    void OnToggleOutputSummary();
    void OnChangeSiteDescription();
    void OnSelchangeTab(int tab);
    void OnSize(int width);

    void layoutPanes();
    void applyGeometry();
    side_panel::PaneSizes paneSizes() const;
    void fillTable();
    void fitDetailColumns();
    // The two grids are made when first needed (a selection, a legend, their
    // switch): a new window shows neither, and making them costs its opening.
    // Their models hold what they show from the start.
    QTableView& detailsGrid();
    QTableView& legendGrid();
    QCheckBox* addSwitch(const QString& text, int id, void (CLayoutView::*handler)());
    QLabel* addSummaryLine(const QString& text, int id);

    ProjectNet* project_;
    SidePanelListener* listener_;
    std::unique_ptr<GraphPlot> chart_;
    std::optional<SidePanelElement> selected_;
    bool metric_ = false;
    element_details::Table currentTable_ = element_details::Table::Managements;
    side_panel::PaneSwitches switches_;
    int width_ = 0;

    QWidget* content_;
    QWidget* switchStrip_;
    QPushButton* run_;
    QPushButton* summary_;
    QPlainTextEdit* siteDescription_;
    QTabBar* tabs_;
    SidePanelDetailsModel* detailsModel_;
    SidePanelLegendModel* legendModel_;
    QTableView* details_ = nullptr;
    QTableView* legendGrid_ = nullptr;
    QFrame* profileFrame_;
    ChartFrame* chartFrame_;
    std::array<QLabel*, 4> summaryLines_{};
};
