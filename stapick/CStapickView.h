#pragma once
// The picker's map: one widget in a scroll area that paints the states,
// counties and stations over a back buffer, with the hover box and the zoom
// rectangle drawn over it. The user moves, zooms and double-clicks the
// location whose stations the station dialog lists.

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

#include "stapick/CClimateCmdLine.h"
#include "stapick/CMapPoint.h"
#include "stapick/CStapickDoc.h"
#include "stapick/CUndoQItem.h"
#include "stapick/MapViewport.h"

class CStapickView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 0x21000;

    CStapickView(CStapickDoc& doc, const CClimateCmdLine& options, QWidget* parent = nullptr);

    // After the document has loaded: the size and state options, the first history entry.
    void OnInitialUpdate();
    // The size option: the main window at the top left with that size (at
    // most the screen's), on top.
    // The program does it before it shows the window too, while the window
    // manager still takes a position it is given.
    void placeWindow();

    void OnZoomIn() { zoomStep(true); }
    void OnZoomOut() { zoomStep(false); }
    void OnUndo();
    void OnRedo();
    bool canUndo() const { return undo_.canUndo(); }
    bool canRedo() const { return undo_.canRedo(); }
    void OnShowStateLines() { toggle(showStates_); }
    void OnShowCountyLines() { toggle(showCounties_); }
    void OnShowStations() { toggle(showStations_); }
    bool showsStateLines() const { return showStates_; }
    bool showsCountyLines() const { return showCounties_; }
    bool showsStations() const { return showStations_; }
    void OnRefresh() { redrawMap(); }
    void zoomToScale(float scale);
    void zoomToState(const QString& code);

    // Repaints the map (the station dialog's marks changed).
    void redrawMap();
    MapViewport& mapViewport() { return vp_; }
    const std::string& currentState() const { return currentState_; }
    const std::optional<CMapPoint>& pickedPoint() const { return picked_; }
    const QString& hoverBoxText() const { return tipText_; }
    bool hoverBoxShown() const { return tipShown_; }
    // The client point of a position, for pointing at it.
    QPoint clientPointOf(float longitude, float latitude) const;
    // Scrolls so that the position lies in the client area.
    void reveal(float longitude, float latitude);

signals:
    void scaleShown(float scale);
    void stateShown(const QString& code);
    void historyChanged();
    // The station dialog wrote the result: the program ends.
    void locationPicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void renderMap();
    QImage stationSymbol() const;
    void toggle(bool& flag);
    void zoomStep(bool in);
    // After a scale change: objects placed again, scroll bars, repaint.
    void afterScaleChange();
    void applyScroll();
    void syncClient();
    void pushUndo();
    // The scale and centre of a history entry.
    void showEntry(const std::optional<CUndoQItem>& entry);
    void showTip(QPoint at, const QString& text, bool hideOnly);
    void pick(QPoint client);

    CStapickDoc& doc_;
    const CClimateCmdLine& options_;
    MapViewport vp_;
    UndoRing undo_;
    bool showStates_ = true;
    bool showCounties_ = false;
    bool showStations_ = false;
    bool armed_ = false;
    std::string currentState_;
    std::optional<CMapPoint> picked_;
    bool drawnSinceChange_ = false;
    bool dragging_ = false;
    QPoint dragStart_;
    QRect dragRect_;
    QImage buffer_;
    bool bufferDirty_ = true;
    QString tipText_;
    QPoint tipAt_;
    bool tipShown_ = false;
    bool applying_ = false;
};
