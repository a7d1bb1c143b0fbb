#pragma once
// The record names the rotation editor's Name cells offer, one list per kind,
// kept for the session and refilled when an editor opens or a record editor
// may have added records. Each list is in the database's own record order; a
// missing database leaves its list empty.

#include <string>
#include <vector>

struct RotationRecordLists {
    enum Kind {
        Crops,
        Tillage,
        ResidueAddition,
        ResidueRemoval,
        StandFlatRemoval,
        InitialConditions,
        Contours,
        Irrigation,
        DailyIrrigation,
        Drainage,
        CroplandGrazing,
        RangelandGrazing,
        RangelandPlants,
        RangelandHerbicide,
        RangelandBurning,
        RangelandInitial,
        KindCount
    };

    std::vector<std::string> lists[KindCount];

    const std::vector<std::string>& of(Kind kind) const { return lists[kind]; }
    // Refills the lists of the mode.
    void load(bool cropland);
    // Refills one list from its database (the two grazing lists together).
    void reload(Kind kind);
};

// The session's lists.
RotationRecordLists& rotationRecordLists();
