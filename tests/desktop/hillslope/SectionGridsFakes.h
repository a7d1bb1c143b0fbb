#pragma once
// A stand-in for the window the result grids are shown in: a plain widget as
// their parent, the project and flags the test sets, and the panel heights
// and grid clicks the grids hand back, in order.

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <string>
#include <vector>

#include "desktop/hillslope/grids/SectionGridsWindow.h"

namespace grids_testing {

struct GridClick {
    std::string grid;
    int row;
    int column;
    bool operator==(const GridClick&) const = default;
};

class FakeGridsWindow : public SectionGridsWindow {
public:
    explicit FakeGridsWindow(project* p) : project_(p) {
        QPixmap picture(16, 16);
        picture.fill(Qt::darkBlue);
        editIcon = QIcon(picture);
        widget.resize(1200, 500);
    }

    QWidget& gridsParent() override { return widget; }
    project* gridsProject() const override { return project_; }
    bool metric() const override { return metricUnits; }
    bool runValuesValid() const override { return valuesValid; }
    QIcon sectionEditIcon() const override { return editIcon; }
    bool formPlaced() const override { return placed; }
    void lowerPanelAtLeast(int height) override { panelHeights.push_back(height); }
    void soilGridClicked(int row, int column) override { clicks.push_back({"soil", row, column}); }
    void managementGridClicked(int row, int column) override { clicks.push_back({"management", row, column}); }

    QWidget widget;
    QIcon editIcon;
    bool metricUnits = true;
    bool valuesValid = false;
    bool placed = false;
    std::vector<int> panelHeights;
    std::vector<GridClick> clicks;

private:
    project* project_;
};

}  // namespace grids_testing
