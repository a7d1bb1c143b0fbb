#pragma once
// What the management-file generation sees of a hillslope project: its
// management sections in profile order, the OFE table, the run number, the
// simulation years and the Contouring2012 run option. The project implements
// it; tests use a plain fixture.

#include <string>

class CropRecord;
class rotation;

class ManagementProject {
public:
    virtual ~ManagementProject() = default;

    // Management sections along the slope, in profile order.
    virtual int managementSectionCount() const = 0;
    virtual std::string managementSectionName(int section) const = 0;
    virtual rotation& managementSectionRotation(int section) = 0;

    // Rebuilds the OFE table and returns the number of OFEs (at least 1); the
    // same result on every call while the project is unchanged.
    virtual int buildOfeTable() = 0;
    // The rotation that manages OFE k (0-based) of the table last built.
    virtual rotation& ofeRotation(int ofe) = 0;

    virtual int getRunNumber() const = 0;
    virtual int getSimulationYears() const = 0;
    virtual bool usesContouring2012() const = 0;

    // The runner's forms offer the project's crop-yield calibration table every
    // crop the plant section writes, once per file; the desktop offers none.
    virtual void addCalibrationCrop(const CropRecord&) {}
};
