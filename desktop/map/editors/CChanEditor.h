#pragma once
// "Channel Editor": the slope profile, soil, channel definition record (and
// through it the management) and width of one channel, with the profile as a
// distance-elevation chart. Save stores the choices in the channel, all of
// them or, when the width is refused, none, and marks the watershed changed;
// the watershed is saved elsewhere. A new channel length, by Save or by the
// slope editor, moves what hangs on the channel on the map.

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/map/editors/ChannelEdit.h"

class CMultiSubCombo;
class ChannelSlopeCombo;
class CWaterView;
class ChartFrame;
class GraphPlot;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WsChannel;
class rotation;

class CChanEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 237;
    enum Control {
        SaveButton = 1,
        CancelButton = 2,
        HelpButton = 1072,
        EnglishUnitsBox = 1074,
        ChartArea = 1166,
        SlopeEditButton = 1178,
        SoilEditButton = 1179,
        TypeCombo = 1211,
        TypeEditButton = 1213,
        ManagementEditButton = 1215,
        SoilCombo = 1216,
        SlopeCombo = 1217,
        ManagementText = 1224,
        WidthEdit = 1280,
        LengthText = 1443,
        WidthLabel = 1444,
    };

    // The rotation and channel-parameter editors live in the management area,
    // which the program installs here; without them their buttons are disabled.
    using RotationEditor = std::function<void(rotation& rot, bool metric, QWidget* parent)>;
    // Opens the record-parameter dialog of kind "Channel" on the named record;
    // the name of the record chosen in it after OK, else nothing.
    using RecordEditor = std::function<std::optional<std::string>(
        const std::string& name, const std::vector<std::string>& names, bool metric, QWidget* parent)>;
    static void setRotationEditor(RotationEditor editor);
    static void setRecordEditor(RecordEditor editor);
    // How the watershed view takes what Save or Cancel left changed in the
    // channel; the view installs it, as this area does not know the view.
    using ViewNotice = std::function<void(CWaterView& view, WsChannel& channel, bool lengthChanged, bool changed)>;
    static void setViewNotice(ViewNotice notice);

    // The view (may be null) is told after Save or Cancel.
    CChanEditor(WsChannel& channel, bool metric, CWaterView* view, QWidget* parent = nullptr);
    ~CChanEditor() override;

    channel_edit::ChannelEdit& edit() { return edit_; }
    bool isMetric() const { return metric_; }
    const GraphPlot* chart() const { return chart_.get(); }

    // The list closes on an entry (a folder opens or closes in place).
    void OnSlopeChosen();
    void OnSoilChosen();
    void OnTypeChosen();
    void OnEditSoil();
    void OnEditSlope();
    void OnEditManagement();
    void OnEditType();
    void OnEnglishUnits();

public slots:
    void accept() override;
    void reject() override;

private:
    void fillSlopeList();
    void fillSoilList();
    void fillChannelTypes();
    void refreshGraph();
    void showManagement();
    // Tells the view what Save or Cancel left changed in the channel.
    void finish(bool channelChanged);

    channel_edit::ChannelEdit edit_;
    bool metric_;
    CWaterView* view_;
    CMultiSubCombo* soilCombo_;
    ChannelSlopeCombo* slopeCombo_;
    QComboBox* typeCombo_;
    QLabel* lengthText_;
    QLabel* widthLabel_;
    QLineEdit* widthEdit_;
    QLabel* managementText_;
    QCheckBox* englishUnits_;
    ChartFrame* chartFrame_;
    std::unique_ptr<GraphPlot> chart_;
    QPushButton* managementButton_ = nullptr;
    QPushButton* typeButton_ = nullptr;
    bool channelProfileEdited_ = false;
};
