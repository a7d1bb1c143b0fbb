#pragma once
// What the result grids need of the window that shows them: the widget they
// are made on, the project and its display units, whether the last run's
// values still belong to the inputs, the icon of the edit column, whether the
// form placed its controls, and where the panel height and a click in a
// section grid go.

#include <QIcon>

class QWidget;
class project;

class SectionGridsWindow {
public:
    virtual ~SectionGridsWindow() = default;

    // The widget the grids are children of.
    virtual QWidget& formWidget() = 0;
    // Null before the project opened or when it could not be read.
    virtual project* formProject() const = 0;
    virtual bool metric() const = 0;
    virtual bool runValuesValid() const = 0;
    virtual QIcon sectionEditIcon() const = 0;
    // The form placed its controls: the section grids have their widths.
    virtual bool formPlaced() const = 0;
    // The panel below the drawing is made at least this high.
    virtual void lowerPanelAtLeast(int height) = 0;
    // A click in a section grid (rows and columns as the grid counts them).
    virtual void soilGridClicked(int row, int column) = 0;
    virtual void managementGridClicked(int row, int column) = 0;
};
