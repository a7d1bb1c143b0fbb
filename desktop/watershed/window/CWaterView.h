#pragma once
// The map view of a watershed window: it reads the watershed project of its
// document and owns it, keeps one map object per channel, impoundment,
// hillslope and center pivot in one list (hillslopes and pivots first, the
// network's objects after them in node order) in the map's editing state
// (with the selection, zoom, scale and layer), links the objects along the
// drainage network from the outlet upstream, and shows the map on the 3000 x
// 3000 map widget at its zoom, in a scroll area. It assembles the map's
// topics (the painting, the layers, the element commands, the imports, the
// hillslope windows, the printed page and the editing controller), handing
// each what it needs, and runs the map commands its document routes to it by
// code; its operations hand each command to its topic.

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/common/CommandIds.h"
#include "desktop/watershed/state/LabelsAndGrids.h"
#include "desktop/watershed/state/WatershedCommandTable.h"
#include "desktop/watershed/drawing/MapBackground.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/editing/MouseFeedback.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/state/ZoomSteps.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/panel/SidePanelElement.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "platform/qt/View.h"

class CHollinView;
class CWaterDoc;
class DocumentWindows;
class ElementEditor;
class ElementImports;
class HillslopeLayers;
class WatershedHillslopeWindows;
class MapLayerLegend1;
class MapObject;
class MouseFeedback;
class NetworkNode;
class ProjectNet;
class QAction;
class QPainter;
class QScrollArea;
class WatershedMapPainter;
class WatershedPrintout;
class WsHillslope;
class project;

class CWaterView : public trov::qt::View, public MapEditWindow {
    Q_OBJECT

public:
    static constexpr int kMapExtent = map_zoom::kMapExtent;
    static constexpr float kMinZoom = WatershedMapState::kMinZoom;
    static constexpr float kMaxZoom = WatershedMapState::kMaxZoom;
    static constexpr int kHelpTopic = 0x20000 + 245;

    // The main frame's X, Y and scale panes, installed by the program.
    struct StatusPanes {
        std::function<void(const QString& x, const QString& y)> coordinates;
        // Map units per screen pixel (metres), and the unit flag; negative turns the scale off.
        std::function<void(float unitsPerPixel, bool metric)> scale;
        // Switches the X and Y panes off until the next coordinates.
        std::function<void()> hideCoordinates;
    };
    static void setStatusPanes(StatusPanes panes);
    static const StatusPanes& statusPanes();
    // The main frame's entry of a command id (the one action of its menus and
    // toolbars), handed by the program as it makes the view.
    using FrameEntries = std::function<QAction*(int id)>;
    void setFrameEntries(FrameEntries entries) { frameEntries_ = std::move(entries); }
    // Null without a frame.
    QAction* frameEntry(int id) const override { return frameEntries_ ? frameEntries_(id) : nullptr; }

    // Codes of the map commands the document routes here: their command ids.
    enum Code { ZoomInCode = cmd::ZoomIn, ZoomOutCode = cmd::ZoomOut, MeasureCode = cmd::Measure,
                PolygonModeCode = cmd::PolygonMode, ManagementLayerCode = cmd::ManagementLayer,
                SoilLayerCode = cmd::SoilLayer, ClearLayersCode = cmd::NoLayers, ErosionLayerCode = cmd::Shading,
                SoilLossLegendCode = cmd::SoilLoss, SedimentLegendCode = cmd::SedimentYield, RunoffLegendCode = cmd::Runoff };

    explicit CWaterView(QWidget* parent = nullptr);
    ~CWaterView() override;

    // Reads the project of the document's path and builds the map.
    void onInitialUpdate() override;
    // The file holds no watershed that could be read: its window is not kept.
    bool openFailed() const override { return openFailed_; }
    QSize sizeHint() const override { return {800, 600}; }

    CWaterDoc* getDocument() const;
    ProjectNet* getProject() const override { return watershedProject_.get(); }
    // The document's side panel, or null.
    CLayoutView* getLayoutView() const override;

    // The map's objects, outlet, selection, zoom, scale, layer and measure, to read.
    const WatershedMapState& mapState() const override { return state_; }

    // ---- the object list ----
    const std::vector<std::unique_ptr<MapObject>>& objects() const { return state_.objects(); }
    MapObject* getFirstObject() const { return state_.firstObject(); }
    MapObject* getOutletObject() const { return state_.outlet(); }
    MapObject* getSelectedObject() const { return state_.selected(); }
    MapObject* findObjectByName(const std::string& name) const { return state_.findByName(name); }

    // ---- map geometry ----
    float getZoom() const { return state_.zoom(); }
    void setZoom(float zoom) override;
    float getMetresPerPixel() const { return state_.metresPerPixel(); }
    void setMetresPerPixel(float metresPerPixel);
    void rescaleMap(float measured, float wanted) override;
    // The map's scale on the status bar.
    void showScale() const override;
    void hideScale() const override;
    void hideCoordinates() const override;
    bool isMetric() const override { return metric_; }
    // The layer's number, as the map objects draw it.
    int getLayerMode() const { return WatershedMapState::layerCode(state_.layer()); }
    int getLabelKind() const { return labels_.labelKind; }
    bool hasBackgroundImage() { return background_.hasImage(); }
    unsigned getBackgroundColour() { return background_.colour(); }
    QScrollArea* scrollArea() const override { return scroll_; }
    QWidget* mapWidget() const override { return canvas_; }
    // The cursor in world metres, as the status panes show it.
    QPointF cursorWorld() const { return cursorWorld_; }

    // Paints the map in full into the painter, whose origin is the map's
    // (0, 0) at the view's zoom; `visible` is the part of it shown (device pixels).
    void paintMap(QPainter& painter, const QRect& visible);
    // The map widget's paint: the back buffer of the visible part, brought up
    // to date as the redraw hint says, then the feedback drawings over it.
    void paintCanvas(QPainter& painter, const QRect& visible);
    void requestRedraw(RedrawHint hint) override;
    RedrawHint redrawHint() const override;
    void repaintMap() override;
    // Where the run-needed notice lies in the visible part.
    static QPoint noticePosition(const QRect& visible);

    // ---- what the document and the side panel ask ----
    void showRunNeededNotice();
    void refreshResultLayers(int ignored = 0);
    void showWatershedSummary();
    void closeWatershedSummary();
    CShedOutput* summaryWindow() const { return summary_; }
    void hillslopeProjectClosed(project* hillslope, bool discarded);
    // ---- a watershed hillslope in a hillslope window ----
    // The element's project path (one of the projects folder becomes a name in
    // the watersheds folder) and the window marker "@".
    std::string hillslopeWindowPath(const WsHillslope& hillslope) const;
    // The frame of the open hillslope window of that path and its view; null when none.
    QWidget* findHillslopeDocument(const std::string& windowPath, CHollinView** view = nullptr) const;
    // Opens the hillslope window on the element's project and shares that project
    // with the element, or brings up the window that already shares it; null when it failed.
    CHollinView* openHillslopeWindow(WsHillslope& hillslope);
    void updateLayoutView() override;
    // A routed map command by its code; codes this view has no handler for yet do nothing.
    void onDocumentCommand(int code);
    // The check mark of a routed command; nothing when the code has none.
    std::optional<bool> onDocumentCommandUpdate(int code) const;
    // Whether a routed command is enabled.
    bool onDocumentCommandEnabled(int code) const;

    // The cursor moved over the map (device point on the map widget).
    void cursorMoved(QPoint device);

    // ---- feedback of the mouse code (map widget device pixels) ----
    void drawHoverLabel(QPoint at, const QString& text) override;
    void drawFeedbackRect(std::optional<QRect> rect) override;
    void drawFeedbackOutline4(std::optional<std::array<QPoint, 4>> points) override;
    void drawFeedbackOutline5(std::optional<std::array<QPoint, 5>> points);
    void drawChannelRubberBand(QPoint start, QPoint end) override;
    void drawImpoundmentRubberBand(QPoint start, QPoint end) override;
    // The pen of the next feedback rectangle or outline.
    void setFeedbackPen(QColor colour) override;
    const MouseFeedback& feedback() const;

    // ---- layers and legends ----
    void toggleManagementLayer();
    void toggleSoilLayer();
    void clearLayers();
    void toggleErosionLayer();
    void toggleSoilLossLegend();
    void toggleSedimentLegend();
    void toggleRunoffLegend();
    void setHillslopeViews(int mode);
    // The toolbar's polygon mode: polygons, or back to the mode last chosen.
    void togglePolygonMode();
    // The class of a value in a legend: its label and colour (0x00BBGGRR).
    static void classifyValue(const MapLayerLegend1& legend, float value, std::string& label, int& colour);
    bool isResultLayerOn(int layer) const;
    const MapLayerLegend1& resultLegend(int layer) const;
    int hillslopeViewMode() const override;

    // ---- view options ----
    bool onCommand(int id) override;
    std::optional<bool> commandEnabled(int id) const override;
    std::optional<bool> commandChecked(int id) const override;
    const map_view::LabelOptions& labelOptions() const { return labels_; }
    const map_view::GridOptions& gridOptions() const override { return grid_; }
    bool showsChannelDirection() const override { return showChannelDirection_; }
    bool showsHillslopeDirection() const override { return showHillslopeDirection_; }
    void toggleChannelDirection();
    void toggleHillslopeDirection();
    void toggleMetric();
    // The watershed's direction (degrees clockwise from up, 0 to 360); the document is changed.
    void setDirection(float degrees);
    // The colour of a map without image; the image is no longer used and the document is changed.
    void setBackgroundColour(unsigned colour);

    // ---- printing ----
    // Composes the one-page report on a printer page of `page` device pixels at `dpi`.
    void OnPrint(QPainter& painter, const QRect& page, int dpi);
    int printWatershed(bool direct);
    void previewPrintout();

    // ---- external programs ----
    void installExternalProgramsMenu();
    void runExternalTool(int index);

    // The selected element as the side panel sees it; nothing for none.
    static std::optional<SidePanelElement> sidePanelElement(const MapObject* object) {
        return SidePanelElement::ofObject(object);
    }

    // ---- element commands, deletion and imports; the context menus call them ----
    void setSelectedObject(MapObject* object) override;
    // A command of the element menus by its id; `hovered` is the element under
    // the cursor where the command acts on it. False for other ids.
    bool onElementCommand(int id, MapObject* hovered = nullptr, QPoint cursorMapPoint = {});
    const WatershedCommandTable& commands() const override { return commands_; }
    float savedChannelLength() const;
    void addVertex(QPoint mapPoint) override;
    void chooseDirection();
    // The Delete key: the selected element by its kind.
    void deleteSelectedObject() override;
    const std::string& backgroundPath() const { return background_.path(); }
    // What the next new channel takes: the channel last seen in the channel editor.
    const ChannelDefaults& channelDefaults() const override;

    // ---- the window as its topics see it ----
    QWidget& viewWidget() override { return *this; }
    void markChanged() override;
    QString documentTitle() const override;

private:
    // The channel editor lives with the element editors and reaches the view through this.
    static void installChannelEditorNotice();
    // The element, import, routed map and print commands, to the topics' members.
    void fillCommandTable();
    // The project of the file; false (said in a box) when the file holds no
    // watershed. One read in part is kept, and said to be.
    bool readProject(const std::string& path);
    void updateFrameTitle();
    void toggleLabel(void (map_view::LabelOptions::*toggle)(), bool clearsSoilLoss);
    void chooseGrid(map_view::GridOptions::Spacing spacing);
    void useImage();
    void chooseBackgroundColour();
    void openWatershedProject();
    void newWatershedProject();
    void returnPeriodAnalysis();
    void downloadData();

    std::unique_ptr<ProjectNet> watershedProject_;
    FrameEntries frameEntries_;  // the frame's Run and Measure entries
    bool openFailed_ = false;
    int firstNodeHillslopeCode_ = 0;
    int firstNodeImpoundmentCode_ = 0;
    QPointF cursorWorld_;
    bool metric_ = false;
    WatershedMapState state_;
    QPointer<CShedOutput> summary_;
    QScrollArea* scroll_;
    QWidget* canvas_;
    // View options.
    map_view::LabelOptions labels_;
    map_view::GridOptions grid_;
    bool showChannelDirection_ = false;
    bool showHillslopeDirection_ = false;

    // The topics, each handed what it needs.
    MapBackground background_;
    std::unique_ptr<DocumentWindows> documents_;
    std::unique_ptr<WatershedMapPainter> painter_;
    std::unique_ptr<HillslopeLayers> layers_;
    std::unique_ptr<WatershedHillslopeWindows> hillslopeWindows_;
    std::unique_ptr<ElementEditor> elements_;
    std::unique_ptr<ElementImports> imports_;
    std::unique_ptr<WatershedPrintout> printout_;
    WatershedCommandTable commands_;
};
