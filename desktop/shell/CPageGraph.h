#pragma once
// The "Graphics" page of the preferences: a check box per variable of the
// graph parameter file "wgr.par", bound to the graphics option letters that
// decide which variables the graphics-output window offers.

#include <memory>

#include "desktop/shell/PreferencesPage.h"

class GraphParFile;
class QPushButton;

namespace trov::qt {
class GridCtrl;
}

class CPageGraph : public PreferencesPage {
    Q_OBJECT
public:
    enum Control { Grid = 1210, SelectAll = 1221, ClearAll = 1222 };
    static constexpr int kGridRows = 120;  // with the header row

    CPageGraph();
    ~CPageGraph() override;

    bool OnOK() override;
    trov::qt::GridCtrl* grid() const { return grid_; }

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAll(bool on);
    void fitColumns();

    std::unique_ptr<GraphParFile> file_;
    trov::qt::GridCtrl* grid_;
    int rows_ = 1;
};
