#pragma once
// "Create a new impoundment database record": the record texts of CSaveDB and
// the seven structure choices of the impoundment.

#include <array>

#include "desktop/common/CSaveDB.h"

class QComboBox;

class CSaveImpoundDB : public CSaveDB {
    Q_OBJECT
public:
    static constexpr int kStructureCount = 7;

    explicit CSaveImpoundDB(QWidget* parent = nullptr);

    // Selected index of each list (0 = "Not Present").
    int dropSpillway = 0;
    int culvert1 = 0;
    int culvert2 = 0;
    int filterFence = 0;
    int emergencySpillway = 0;
    int perforatedRiser = 0;
    int rockFillCheckDam = 0;

    // In the order above.
    QComboBox* structureList(int index) const;

protected:
    void initDialog() override;

private:
    int& structureField(int index);

    std::array<QComboBox*, kStructureCount> lists_{};
};
