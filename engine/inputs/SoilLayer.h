#pragma once
// One layer of a soil profile. A layer holds the values its file layout carries;
// the others stay 0.

#include <ostream>
#include <string>

class soilLayer {
public:
    virtual ~soilLayer() = default;

    float getDepth() const { return depth_; }
    float getSand() const { return sand_; }
    float getClay() const { return clay_; }
    float getOrganic() const { return organic_; }
    float getCec() const { return cec_; }
    float getRock() const { return rock_; }
    float getBulkDensity() const { return bulkDensity_; }
    float getKsat() const { return ksat_; }
    float getFieldCapacity() const { return fieldCapacity_; }
    float getWiltingPoint() const { return wiltingPoint_; }
    float getAnisotropy() const { return anisotropy_; }

    void setDepth(float v) { depth_ = v; }
    void setSand(float v) { sand_ = v; }
    void setClay(float v) { clay_ = v; }
    void setOrganic(float v) { organic_ = v; }
    void setCec(float v) { cec_ = v; }
    void setRock(float v) { rock_ = v; }
    void setBulkDensity(float v) { bulkDensity_ = v; }
    void setKsat(float v) { ksat_ = v; }
    void setFieldCapacity(float v) { fieldCapacity_ = v; }
    void setWiltingPoint(float v) { wiltingPoint_ = v; }
    void setAnisotropy(float v) { anisotropy_ = v; }

    // Scans a layer line in the layout of the version code; returns the values scanned.
    int read(const std::string& line, int versionCode);
    // The number of values a layer line of the version code carries.
    static int valueCount(int versionCode);
    // The layer line of a soil file.
    void write(std::ostream& out, int versionCode) const;
    // The layer line of a channel soil in the watershed soil input.
    void writeChannel(std::ostream& out, int versionCode) const;

private:
    float depth_ = 0;          // mm, to the bottom of the layer
    float sand_ = 0;           // %
    float clay_ = 0;           // %
    float organic_ = 0;        // %
    float cec_ = 0;            // meq/100 g
    float rock_ = 0;           // %
    float bulkDensity_ = 0;    // g/cc
    float ksat_ = 0;           // mm/h
    float fieldCapacity_ = 0;  // mm/mm
    float wiltingPoint_ = 0;   // mm/mm
    float anisotropy_ = 0;
};
