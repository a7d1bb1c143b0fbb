#pragma once
// The map view of a watershed window: it reads the watershed project of its
// document and owns it, keeps one map object per channel, impoundment,
// hillslope and center pivot in one list (hillslopes and pivots first, the
// network's objects after them in node order), links the objects along the
// drainage network from the outlet upstream, and draws the background (the
// project's image or colour) and the objects on the 3000 x 3000 map at its
// zoom, in a scroll area. It also holds the result legends and the summary
// window, and runs the map commands its document routes to it by code.

#include <QPointer>
#include <QPoint>
#include <QPixmap>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/common/CDib.h"
#include "desktop/watershed/CShedOutput.h"
#include "desktop/watershed/SidePanelElement.h"
#include "platform/qt/View.h"

class CenterPivot;
class CLayoutView;
class CWaterDoc;
class MapLayerLegend1;
class MapObject;
class MapSurface;
class NetworkNode;
class ProjectNet;
class QPainter;
class QScrollArea;
class WsHillslope;
class project;

class CWaterView : public trov::qt::View {
    Q_OBJECT
public:
    static constexpr int kMapExtent = 3000;
    static constexpr float kMinZoom = 0.125f;
    static constexpr float kMaxZoom = 8.0f;

    // The main frame's X, Y and scale panes, installed by the program.
    struct StatusPanes {
        std::function<void(const QString& x, const QString& y)> coordinates;
        // Map units per screen pixel (metres), and the unit flag; negative turns the scale off.
        std::function<void(float unitsPerPixel, bool metric)> scale;
    };
    static void setStatusPanes(StatusPanes panes);

    // Codes of the map commands the document routes here.
    enum Code { ZoomInCode = 0, ZoomOutCode = 1, MeasureCode = 2, PolygonModeCode = 3, ManagementLayerCode = 4,
                SoilLayerCode = 5, ClearLayersCode = 6, ErosionLayerCode = 7, SoilLossLegendCode = 8,
                SedimentLegendCode = 9, RunoffLegendCode = 10 };

    explicit CWaterView(QWidget* parent = nullptr);
    ~CWaterView() override;

    // Reads the project of the document's path and builds the map.
    void onInitialUpdate() override;
    QSize sizeHint() const override { return {800, 600}; }

    CWaterDoc* getDocument() const;
    ProjectNet* getProject() const { return watershedProject_.get(); }
    // The document's side panel, or null.
    CLayoutView* getLayoutView() const;

    // ---- the object list ----
    const std::vector<std::unique_ptr<MapObject>>& objects() const { return objects_; }
    MapObject* getFirstObject() const { return objects_.empty() ? nullptr : objects_.front().get(); }
    MapObject* getOutletObject() const { return outletObject_; }
    MapObject* getSelectedObject() const { return selectedObject_; }
    MapObject* addNodeObject(NetworkNode* node);
    MapObject* insertNodeObject(NetworkNode* node);
    MapObject* addHillslopeObject(WsHillslope* hillslope);
    MapObject* addPivotObject(CenterPivot* pivot);
    // Takes the object out of the list and hands it over; null when it is not in it.
    std::unique_ptr<MapObject> removeMapObject(MapObject* object);
    MapObject* findObjectByName(const std::string& name) const;
    void linkUpstream(MapObject* object, MapObject* downstream);

    // ---- map geometry ----
    float getZoom() const { return zoom_; }
    void setZoom(float zoom);
    float getMetresPerPixel() const { return metresPerPixel_; }
    void setMetresPerPixel(float metresPerPixel);
    void rescaleMap(float measured, float wanted);
    bool isMetric() const { return metric_; }
    int getLayerMode() const { return layerMode_; }
    int getLabelKind() const { return labelKind_; }
    bool hasBackgroundImage() const { return backgroundLoaded_; }
    unsigned getBackgroundColour() const { return backgroundColour_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QWidget* mapWidget() const { return canvas_; }
    // The cursor in world metres, as the status panes show it.
    QPointF cursorWorld() const { return cursorWorld_; }

    // Paints the map into the painter, whose origin is the map's (0, 0) at
    // the view's zoom; `visible` is the part of it shown (device pixels).
    void paintMap(QPainter& painter, const QRect& visible);
    // Where the run-needed notice lies in the visible part.
    static QPoint noticePosition(const QRect& visible) { return visible.topLeft() + QPoint(10, 72); }

    // ---- what the document and the side panel ask ----
    void showRunNeededNotice();
    void refreshResultLayers(int ignored = 0);
    void showWatershedSummary();
    void closeWatershedSummary();
    CShedOutput* summaryWindow() const { return summary_; }
    void hillslopeProjectClosed(project* hillslope, bool discarded);
    void updateLayoutView();
    // A routed map command by its code; codes this view has no handler for yet do nothing.
    void onDocumentCommand(int code);
    // The check mark of a routed command; nothing when the code has none.
    std::optional<bool> onDocumentCommandUpdate(int code) const;
    // Forgets the hillslope project the map opened for editing.
    void forgetEditedHillslope() { editedHillslope_ = nullptr; }

    // The cursor moved over the map (device point on the map widget).
    void cursorMoved(QPoint device);

    // The selected element as the side panel sees it; nothing for none.
    static std::optional<SidePanelElement> sidePanelElement(const MapObject* object);
    static std::vector<NetworkNode*> nodesInOrder(const ProjectNet& watershed);

private:
    void loadBackground(const ProjectNet& net);
    MapObject* putObject(std::unique_ptr<MapObject> object, bool atHead);
    void relinkList();
    void linkUpstream(MapObject* object, MapObject* downstream, std::vector<const MapObject*>& visited);
    MapObject* hillslopeObjectFor(WsHillslope* hillslope);
    const QPixmap& scaledBackground();
    void showScale() const;
    void repaintMap();

    std::unique_ptr<ProjectNet> watershedProject_;
    int firstNodeHillslopeCode_ = 0;
    int firstNodeImpoundmentCode_ = 0;
    int hillslopeViewMode_ = 0;
    CDib backgroundImage_;
    std::string backgroundPath_;
    bool backgroundLoaded_ = false;
    QSize backgroundSize_;
    unsigned backgroundColour_ = 0;
    QPixmap scaledBackground_;
    float scaledZoom_ = 0;
    float zoom_ = 1.0f;
    float metresPerPixel_ = 1.0f;
    QPointF cursorWorld_;
    bool metric_ = false;
    int layerMode_ = 0;
    int labelKind_ = 2;
    std::vector<std::unique_ptr<MapObject>> objects_;
    MapObject* outletObject_ = nullptr;
    MapObject* selectedObject_ = nullptr;
    MapObject* previousSelection_ = nullptr;
    std::array<std::unique_ptr<MapLayerLegend1>, 3> legends_;  // runoff, sediment, soil loss
    QPointer<CShedOutput> summary_;
    project* editedHillslope_ = nullptr;
    QScrollArea* scroll_;
    QWidget* canvas_;
};
