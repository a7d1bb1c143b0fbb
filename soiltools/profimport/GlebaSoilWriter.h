#pragma once
// Turns one component of the survey export into a model soil file: reads its
// albedo and horizons with rock fragments and textures, estimates the top
// layer's erodibilities and conductivity, and writes the ".sol" lines. Missing
// values take defaults and are collected as notes for the file, the log or a box.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "soiltools/profimport/SoilDatabase.h"
#include "soiltools/profimport/SoilParameters.h"

namespace soiltools {

struct GlebaLayer {
    float depth = 0;  // bottom of the layer, mm
    float sand = 0, clay = 0, organic = 0, cec = 0, rock = 0, veryFineSand = 0;
    std::string texture;
};

class GlebaSoilWriter {
public:
    static constexpr std::size_t kMaxLayers = 20;
    enum Restricting { None = 0, Bedrock = 1, WeatheredBedrock = 2 };

    // The stamp of the comment line: the library's build time and date.
    static std::string buildStamp();

    GlebaSoilWriter(SoilDatabase& database, std::string soilFolder, std::string stamp = buildStamp());

    // One component converted on its own asks and explains in boxes; a batch does not.
    void setSingleComponent(bool single) { single_ = single; }
    int filesCreated() const { return static_cast<int>(written_.size()); }
    // The files written since the last reset, in order (as many as filesCreated()).
    const std::vector<std::string>& filesWritten() const { return written_; }
    void resetFilesCreated() { written_.clear(); }
    // The folders made so far are made again for the next file: one conversion
    // (a batch or a component) knows they stay.
    void forgetFolders() { folder_ = {}; }

    // Writes "<soil folder>/<survey area>/<map unit>/<component>.sol"; true when written.
    [[nodiscard]] bool writeSoilFile(const std::string& componentText, const std::string& surveyAreaText,
                       const std::string& mapUnitText, const std::string& componentKey);
    // The file a component lands in (folders made as far as they can be).
    std::string soilFilePath(const std::string& componentText, const std::string& surveyAreaText,
                             const std::string& mapUnitText) const;

    bool readAlbedo(const std::string& componentKey, float& albedo);
    // The number of layers; 0 when there is none, -1 when a layer has no depth (or one out of range).
    int readHorizons(const std::string& componentKey);
    float readRockFragments(const std::string& horizonKey);
    void readTexture(const std::string& horizonKey, std::string& texture, int layerIndex);

    void addNote(const std::string& note);
    void clearNotes();
    const std::string& notes() const { return notes_; }
    int noteCount() const { return noteCount_; }

    // The lines of the file from the working data.
    std::string fileText(const std::string& soilName, float albedo) const;
    const std::vector<GlebaLayer>& layers() const { return layers_; }
    int restrictingKind() const { return restricting_; }

private:
    std::optional<SoilRows> selectOrReport(const SoilQuery& query);
    // Reads one horizon row into a new layer; false when it has no depth from 0 to 10000 cm.
    bool readLayer(const SoilRow& row, int index);
    // The first layer's values with their presence marks.
    TopLayer topLayer() const;

    // The columns read of each component's rows, each found once for a table's rows.
    struct ReadColumns {
        SoilColumn albedo{"albedodry_r"}, fragments{"fragvol_r"}, texture{"texture"};
        SoilColumn depth{"hzdepb_r"}, horizonKey{"chkey"}, horizonName{"hzname"};
        // A layer's values, in the order the layer columns are read.
        SoilColumn layer[5]{SoilColumn("sandtotal_r"), SoilColumn("claytotal_r"), SoilColumn("om_r"),
                            SoilColumn("cec7_r"), SoilColumn("sandvf_r")};
    };

    SoilDatabase& database_;
    ReadColumns columns_;
    std::string soilFolder_;
    std::string stamp_;
    bool single_ = true;
    std::vector<std::string> written_;
    // The folder of the last file's survey area and map unit: a batch writes a map unit's files one after another.
    struct Folder {
        std::string surveyArea, mapUnit;
        std::filesystem::path surveyAreaPath, path;
    };
    mutable std::optional<Folder> folder_;
    std::vector<GlebaLayer> layers_;
    int restricting_ = None;
    TopLayer top_;
    std::string notes_;
    int noteCount_ = 0;
};

}  // namespace soiltools
