#pragma once
// The rangeland grazing editor: the pasture of a rangeland grazing record
// (area, forage available, digestibility limits, supplemental feed) and up to
// 20 grazing periods with their feeding dates, in metric or English units.

#include <array>
#include <optional>

#include "desktop/management/grazing/GrazeRecordDialog.h"

class QLabel;
class QLineEdit;

class CGrazeRangeDlg : public GrazeRecordDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 162;
    enum Control { AreaLabel = 1344, FeedLabel = 1345, FeedingBox = 1123 };

    // The pasture boxes, in the order of the record's pasture values shown.
    enum Box { Area, Forage, MaxDigest, MinDigest, Feed, kBoxCount };

    CGrazeRangeDlg(std::string recordName, std::vector<std::string> names, bool metric, QWidget* parent = nullptr);

    QLineEdit* box(Box b) const { return boxes_[b]; }
    QCheckBox* feedingBox() const { return feedingBox_; }
    bool feedingAllowed() const { return feeding_; }

    void OnAllowFeeding();

private:
    void showValues() override;
    // The pasture boxes as typed; none after the box of the first that does not read.
    std::optional<std::array<float, kBoxCount>> readBoxes() const;
    bool checkValues() override;
    bool storeValues() override;
    void switchUnits() override;
    void setFeeding(bool on);
    void setUnitTexts();
    void showPasture();

    std::array<QLineEdit*, kBoxCount> boxes_{};
    QLabel* areaLabel_;
    QLabel* feedLabel_;
    QCheckBox* feedingBox_;
    bool feeding_ = true;
    bool showing_ = false;
};
