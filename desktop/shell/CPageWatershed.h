#pragma once
// The "WaterShed" page of the preferences: how the watershed map shades its
// three result layers (base colour, up to five classes or equal intervals), the
// editing options of the watershed view and the border thicknesses of its
// objects. The thicknesses and the polygon warning are stored as soon as they
// change; the rest on OK.

#include <array>
#include <functional>

#include "desktop/shell/PreferencesLegend.h"
#include "desktop/shell/PreferencesPage.h"

class COptionProp;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace trov::qt {
class GridCtrl;
}

class CPageWatershed : public PreferencesPage {
    Q_OBJECT
public:
    enum Control {
        Layer = 1297, Dynamic = 1298, BaseColour = 1300, AskKeepLength = 1303, KeepSize = 1304, MatchLength = 1305,
        WarnPolygon = 1310, HillBorder = 1318, ChannelBorder = 1321, NormalizedScale = 1329, MaxChannels = 1000,
        LegendGrid = 1651
    };
    static constexpr int kHillBorderCode = 3;
    static constexpr int kChannelBorderCode = 4;

    CPageWatershed();

    void setSheet(COptionProp* sheet) { sheet_ = sheet; }
    bool OnOK() override;
    void OnKillActive() override;

    // Runs after OK stored the legend: the watershed map rebuilds its pens and result layers.
    static std::function<void()> setLegendStoredHandler(std::function<void()> handler);

    trov::qt::GridCtrl* grid() const { return grid_; }
    int currentLayer() const { return layer_; }
    const LegendLayerPrefs& layerPrefs(int layer) const { return layers_.at(static_cast<std::size_t>(layer)); }

protected:
    void OnInitDialog() override;
    void OnSetActive() override;

private:
    bool english() const;
    void legendChanged();
    void showLayer();
    void takeGrid();
    void setCellMode();
    void paintClasses();
    void OnSelchangeLayer();
    void OnDynamic();
    void OnBaseColour();
    void OnCellEdited(int row, int column);
    void OnAskKeepLength();
    void storeBorder(QSpinBox* box, int code, int value);
    QSpinBox* addBorder(int control, int code);

    COptionProp* sheet_ = nullptr;
    std::array<LegendLayerPrefs, 3> layers_;
    int layer_ = 0;
    int shownClasses_ = 0;
    bool legendChanged_ = false;
    bool gridEdited_ = false;
    bool pending_ = false;  // a change OK has not stored yet

    QComboBox* layerList_;
    QCheckBox* dynamic_;
    trov::qt::GridCtrl* grid_;
    QCheckBox* askKeepLength_;
    QRadioButton* keepSize_;
    QRadioButton* matchLength_;
    QCheckBox* warnPolygon_;
    QCheckBox* normalizedScale_;
    QSpinBox* hillBorder_;
    QSpinBox* channelBorder_;
};
