#pragma once
// The watershed window as the map's topics see it (the editing tools, the
// element commands, the imports, the layers, the painting and the printed
// page): its project, its map state to read, its redraws, the document's
// changed mark, the side panel and the parent of their dialogs. The window
// assembles the topics and hands each this; none of them reaches the window
// itself.

#include <QString>

class SidePanel;
class ProjectNet;
class QWidget;
class WatershedMapState;

class MapWindow {
public:
    // What the next paint redraws: the selected object, the previous
    // selection, both, or everything. Every paint leaves RedrawAll; mouse moves
    // wait while RedrawAfterEdit is pending, for the map drawn anew.
    enum RedrawHint {
        RedrawSelected = 0,
        RedrawPreviousSelection = 1,
        RedrawSelectionChange = 2,
        RedrawAll = 3,
        RedrawAfterEdit = 4,
    };

    virtual ~MapWindow() = default;

    // The window's view: the parent of the topics' dialogs.
    virtual QWidget& viewWidget() = 0;
    virtual ProjectNet* getProject() const = 0;
    // The map's objects, outlet, selection, zoom, scale, layer and measure.
    virtual const WatershedMapState& mapState() const = 0;
    virtual bool isMetric() const = 0;
    virtual void requestRedraw(RedrawHint hint) = 0;
    // The whole map drawn anew after an edit.
    virtual void repaintMap() = 0;
    // The document is changed: closing asks, the results are out of date.
    virtual void markChanged() = 0;
    // The side panel shows the selection and its slope profile.
    virtual void updateLayoutView() = 0;
    // The document's side panel, or null.
    virtual SidePanel* getLayoutView() const = 0;
    // The document's title, for the printed page.
    virtual QString documentTitle() const = 0;
    // Takes the map's scale off the status bar.
    virtual void hideScale() const = 0;
};
