#pragma once
// The "View" page of the preferences: display switches, units and the limits
// of the erosion gradient (kept in kg/m2, shown in ton/A with English units).

#include "desktop/shell/PreferencesPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class CPageView : public PreferencesPage {
    Q_OBJECT
public:
    enum Control {
        ThreeD = 1074, Erosion = 1123, LimitRed = 1188, ValueRed = 1189, LimitGreen = 1130, ValueGreen = 1190,
        RedLabel = 1191, GreenLabel = 1192, RedUnits = 1193, GreenUnits = 1194, AeolaView = 1124, TrovDos = 1125,
        PluvexDos = 1126, EnglishUnits = 1127, Grid = 1128
    };

    CPageView();

    bool OnOK() override;
    // Set by every change of a control.
    bool changed() const { return changed_; }
    // What the units box shows now: the Watershed page follows it.
    bool showsEnglishUnits() const;

protected:
    void OnInitDialog() override;

private:
    QCheckBox* addCheck(int control, const QString& text);
    void addLimitRow(class QGridLayout* grid, int row, int labelId, const QString& label, int editId, int unitsId);
    void enableLimitRow(int labelId, int editId, int unitsId, bool on);
    void markChanged();
    void enableLimits();
    void onErosion();
    void onUnits();
    void setUnitLabels();

    QCheckBox* threeD_;
    QCheckBox* erosion_;
    QCheckBox* limitRed_;
    QCheckBox* limitGreen_;
    QCheckBox* aeolaView_;
    QCheckBox* trovDos_;
    QCheckBox* pluvexDos_;
    QCheckBox* english_;
    QCheckBox* grid_;
    QLineEdit* valueRed_ = nullptr;
    QLineEdit* valueGreen_ = nullptr;
    bool changed_ = false;
};
