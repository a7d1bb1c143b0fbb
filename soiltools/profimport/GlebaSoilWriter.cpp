/*
 * Converts one survey component at a time into the text of a soil file. writeSoilFile runs the
 * steps in order: readAlbedo, then readHorizons, which fills layers_, top_ and restricting_
 * through readLayer, then soilFilePath, and last fileText, which formats what the earlier steps
 * left in those members. Gaps in the data become defaults plus a note, while a failed query or an
 * unusable depth shows a box. Notes outlive a component until clearNotes is called.
 */
#include "soiltools/profimport/GlebaSoilWriter.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "soiltools/profimport/FixedText.h"
#include "soiltools/profimport/PathPart.h"

namespace soiltools {

namespace fs = std::filesystem;

namespace {

// The note added in readAlbedo spells this value out as 0.23, so the two must change together.
constexpr float kDefaultAlbedo = 0.23f;
constexpr std::size_t kMaxTextureLength = 98;

// Horizon depths (cm) and rock fragment volumes (%) a survey row may hold.
constexpr double kDeepestHorizon = 10000;
constexpr double kMostFragments = 100;

// A survey value as strtof/strtod read it; plain numbers, nearly all of them,
// without the locale and the slower general reading.
template <class Number>
Number glebaSoilWriterNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    // from_chars takes no leading blank or plus sign and may stop early, so the result counts only
    // when the whole text was used: "12.5" is done here, while " 12.5" or "12.5 " goes on to
    // strtof or strtod.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc{} && stop == end) return value;
    if constexpr (std::is_same_v<Number, float>)
        return std::strtof(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

float toSingle(const std::string& text) { return glebaSoilWriterNumber<float>(text); }

// The value rounded to a whole number; nothing when it is not a number from 0 to the most.
std::optional<long> wholeWithin(const std::string& text, double most) {
    const double v = glebaSoilWriterNumber<double>(text);
    // The range is tested before rounding, so with a limit of 100 the text "99.6" gives 100 but
    // "100.4" gives nothing, and "-0.2" is refused although it would round to 0. isfinite is
    // needed because NaN would pass both comparisons.
    if (!std::isfinite(v) || v < 0 || v > most) return std::nullopt;
    return std::lround(v);
}

// Tests the start of the name, with case as written: "R" and "Cr2" match, "CR" does not. On no
// match kind stays as it was, which readHorizons relies on to keep a restricting horizon found in
// an earlier row.
bool isRestrictingName(const std::string& name, int& kind) {
    if (name.starts_with('R')) {
        kind = GlebaSoilWriter::Bedrock;
        return true;
    }
    if (name.size() >= 2 && name[0] == 'C' && name[1] == 'r') {
        kind = GlebaSoilWriter::WeatheredBedrock;
        return true;
    }
    return false;
}

}  // namespace

std::string GlebaSoilWriter::buildStamp() { return std::string(__TIME__) + " " + __DATE__; }

GlebaSoilWriter::GlebaSoilWriter(SoilDatabase& database, std::string soilFolder, std::string stamp)
    : database_(database), soilFolder_(std::move(soilFolder)), stamp_(std::move(stamp)) {}

void GlebaSoilWriter::addNote(const std::string& note) {
    if (noteCount_ == 0)
        notes_ = "Not all fields in the GEOPED database TROV uses are populated, Check the soil file.\n\n";
    notes_ += note + "\n";
    ++noteCount_;
}

// writeSoilFile does not call this. Without it between two components, the notes of the first
// would also put the "not populated" line into the second's file.
void GlebaSoilWriter::clearNotes() {
    notes_.clear();
    noteCount_ = 0;
}

// An empty result is a success without a box; only a failed query returns nothing. The rows refer
// to the database's own tables and must not be used once those are dropped.
std::optional<SoilRows> GlebaSoilWriter::selectOrReport(const SoilQuery& query) {
    auto rows = database_.select(query);
    if (!rows) trov::showErrorBox("failed", query.text());
    return rows;
}

// False means no key or a failed query, and ends the conversion. No matching row is not a failure:
// the default stays, without a note. With several rows the last one decides.
bool GlebaSoilWriter::readAlbedo(const std::string& componentKey, float& albedo) {
    albedo = kDefaultAlbedo;
    if (componentKey.empty()) return false;
    const auto rows = selectOrReport({"component", "cokey", componentKey, "", false});
    if (!rows) return false;
    for (const SoilRow& row : *rows) {
        if (const std::string* value = row.text(columns_.albedo)) {
            albedo = toSingle(*value);
        } else {
            albedo = kDefaultAlbedo;
            addNote("Missing Albedo in soil record, set to TROV default value of 0.23");
        }
    }
    return true;
}

// Each volume is rounded before it is added, so "2.4" and "2.4" sum to 4, not 5. A horizon without
// rows has 0, and a refused or missing volume adds nothing but a note.
float GlebaSoilWriter::readRockFragments(const std::string& horizonKey) {
    const auto rows = selectOrReport({"chfrags", "chkey", horizonKey, "", false});
    if (!rows) return -1;
    long sum = 0;
    for (const SoilRow& row : *rows) {
        if (const std::string* value = row.text(columns_.fragments)) {
            if (const auto volume = wholeWithin(*value, kMostFragments))
                sum += *volume;
            else
                addNote(trov::strprintf("Rock fragment volume %s is not from 0 to 100 (chfrags:fragvol_r), assuming 0",
                                        value->c_str()));
        } else {
            addNote("Missing rock fragment in soil record (chfrags:fragvol_r)");
        }
    }
    return static_cast<float>(sum);
}

// Only the first row is looked at. The lack of a texture is noted for layer 0 alone, because
// fileText writes no other layer's texture.
void GlebaSoilWriter::readTexture(const std::string& horizonKey, std::string& texture, int layerIndex) {
    texture = "MISSING";
    const auto rows = selectOrReport({"chtexturegrp", "chkey", horizonKey, "", false});
    if (rows && !rows->empty()) {
        const std::string* value = rows->front().get().text(columns_.texture);
        if (value && value->size() <= kMaxTextureLength) texture = *value;
    }
    if (texture == "MISSING" && layerIndex == 0) addNote("Missing texture in soil record (chtexture:texture)");
}

// A bad depth shows a box but does not stop the reading: the other columns are still read and
// noted, and the layer is still added. The caller must act on the false result.
bool GlebaSoilWriter::readLayer(const SoilRow& row, int i) {
    GlebaLayer layer;
    const std::string* depthText = row.text(columns_.depth);
    // Whole centimetres are taken, then stored as millimetres: "30.4" becomes 30 and a depth of
    // 300.
    const auto depth = depthText ? wholeWithin(*depthText, kDeepestHorizon) : std::nullopt;
    if (!depthText)
        trov::showErrorBox("Missing Data",
                           trov::strprintf("No depth for layer %d (chorizon:hzdepb_r), can't create TROV File", i));
    else if (!depth)
        trov::showErrorBox("Bad Data", trov::strprintf("The depth %s of layer %d (chorizon:hzdepb_r) is not from 0 "
                                                       "to 10000 cm, can't create TROV File",
                                                       depthText->c_str(), i));
    else
        layer.depth = static_cast<float>(*depth * 10);

    // In the order of the writer's layer columns.
    struct Column {
        const char* what;
        float GlebaLayer::*value;
        bool TopLayer::*mark;
    };
    // Entry k is filled from columns_.layer[k], so both lists must keep the same order; swapping
    // two entries in one of them would put, say, clay into sand. The assertion below compares the
    // lengths, not the order.
    static constexpr Column columns[] = {
        {"sand", &GlebaLayer::sand, &TopLayer::hasSand},
        {"clay", &GlebaLayer::clay, &TopLayer::hasClay},
        {"organic matter", &GlebaLayer::organic, &TopLayer::hasOrganic},
        {"cec", &GlebaLayer::cec, &TopLayer::hasCec},
        {"very fine sand", &GlebaLayer::veryFineSand, &TopLayer::hasVeryFineSand},
    };
    static_assert(std::size(columns) == std::extent_v<decltype(ReadColumns::layer)>);
    for (std::size_t k = 0; k < std::size(columns); ++k) {
        const Column& c = columns[k];
        const SoilColumn& column = columns_.layer[k];
        if (const std::string* value = row.text(column)) {
            layer.*c.value = toSingle(*value);
            // Only the first layer feeds computeSoilParameters, so only its marks are kept.
            if (i == 0) top_.*c.mark = true;
        } else {
            addNote(trov::strprintf("Missing %s for layer %d (chorizon:%s), assuming 0", c.what, i,
                                    column.name().c_str()));
        }
    }
    if (const std::string* key = row.text(columns_.horizonKey)) {
        layer.rock = readRockFragments(*key);
        readTexture(*key, layer.texture, i);
    } else {
        layer.texture = "MISSING";
        addNote("Missing rock fragment in soil record (chorizon:chkey), assuming 0");
    }
    layers_.push_back(std::move(layer));
    return depth.has_value();
}

int GlebaSoilWriter::readHorizons(const std::string& componentKey) {
    layers_.clear();
    restricting_ = None;
    top_ = TopLayer{};
    if (componentKey.empty()) {
        trov::showErrorBox("Failed", "No component key");
        return 0;
    }
    // Numeric order matters because the values are text: as text "100" would sort before "20" and
    // the layers would be out of depth order.
    const auto rows = selectOrReport({"chorizon", "cokey", componentKey, "hzdepb_r", true});
    if (!rows) return 0;
    bool full = false;
    for (const SoilRow& row : *rows) {
        const std::string* name = row.text(columns_.horizonName);
        // A restricting horizon is recorded but never becomes a layer, so it needs no depth. If
        // there are several, the last in depth order sets the kind.
        if (name && !name->empty() && isRestrictingName(*name, restricting_)) continue;
        // The working data holds 20 layers; deeper rows are left out, but a
        // restricting horizon below them still counts.
        if (layers_.size() == kMaxLayers) {
            if (!full)
                addNote(trov::strprintf("More than %zu layers in soil record, only the first %zu are used",
                                        kMaxLayers, kMaxLayers));
            full = true;
            continue;
        }
        if (!readLayer(row, static_cast<int>(layers_.size()))) return -1;
    }
    return static_cast<int>(layers_.size());
}

TopLayer GlebaSoilWriter::topLayer() const {
    TopLayer top = top_;
    if (layers_.empty()) return top;
    const GlebaLayer& first = layers_.front();
    top.sand = first.sand;
    top.veryFineSand = first.veryFineSand;
    top.clay = first.clay;
    top.organic = first.organic;
    top.cec = first.cec;
    return top;
}

// Needs readHorizons to have run. The layer count, the texture and the layer lines all come from
// layers_, so the count agrees with the lines below it.
std::string GlebaSoilWriter::fileText(const std::string& soilName, float albedo) const {
    const SoilParameters p = computeSoilParameters(topLayer());
    // This choice goes with the restricting line further down, which is written only under the
    // "2006.2" heading.
    std::string text = restricting_ != None ? "2006.2\n" : "95.7\n";
    text += "#\n";
    text += "# Created from QEST GLEBA Database, " + stamp_ + "\n";
    text += "# - initial saturation level set to 0.75\n";
    if (noteCount_ > 0) text += "# - some GLEBA database fields not populated, file needs to be updated.\n";
    text += "#\n";
    text += "Any comments:\n";
    text += "1 0\n";
    const std::string texture = layers_.empty() ? "MISSING" : layers_.front().texture;
    text += "'" + soilName + "' '" + texture + "' " + std::to_string(layers_.size());
    for (const float value : {albedo, 0.75f, p.interrillErodibility, p.rillErodibility, p.criticalShear, p.conductivity}) {
        text += ' ';
        appendFixed(text, value, 4);
    }
    text += '\n';
    for (const GlebaLayer& l : layers_) {
        const char* gap = "";
        // Very fine sand is left out of the line; it is used only through computeSoilParameters.
        for (const float value : {l.depth, l.sand, l.clay, l.organic, l.cec, l.rock}) {
            text += gap;
            appendFixed(text, value, 3, 10);
            gap = " ";
        }
        text += '\n';
    }
    if (restricting_ == Bedrock) text += "1 11 25.000000 0.0036\n";
    if (restricting_ == WeatheredBedrock) text += "1 8 25.000000 3.6\n";
    text += "255  0   0\n";
    return text;
}

namespace {

// The part's folder under the parent, made if need be; the parent itself when
// there is no part or its folder cannot be made. Asked of the system once when
// the folder is new: a batch makes one for each map unit.
fs::path madeFolder(const fs::path& parent, const std::string& part) {
    if (part.empty()) return parent;  // an item without such a parent
    fs::path sub = parent / cleanPathPart(part);
    // mkdir makes one level. When it fails because the name exists, the directory test below
    // decides: a plain file of that name sends the result back to the parent.
    if (::mkdir(sub.c_str(), 0777) == 0) return sub;
    std::error_code ec;
    if (errno != EEXIST) fs::create_directories(sub, ec);  // the soil folder itself may be missing
    return fs::is_directory(sub, ec) ? sub : parent;
}

}  // namespace

std::string GlebaSoilWriter::soilFilePath(const std::string& componentText, const std::string& surveyAreaText,
                                          const std::string& mapUnitText) const {
    // Folders are made only when the area or map unit changes. Going from area A, unit 1 to area
    // A, unit 2 reuses the area path and makes just the unit's folder. The test compares the texts
    // as given, before cleaning.
    if (!folder_ || folder_->surveyArea != surveyAreaText || folder_->mapUnit != mapUnitText) {
        // A part that cannot be made leaves the file in the deepest folder that could.
        fs::path area = folder_ && folder_->surveyArea == surveyAreaText ? folder_->surveyAreaPath
                                                                         : madeFolder(soilFolder_, surveyAreaText);
        fs::path unit = madeFolder(area, mapUnitText);
        folder_ = Folder{surveyAreaText, mapUnitText, std::move(area), std::move(unit)};
    }
    return (folder_->path / (cleanPathPart(componentText) + ".sol")).string();
}

bool GlebaSoilWriter::writeSoilFile(const std::string& componentText, const std::string& surveyAreaText,
                                    const std::string& mapUnitText, const std::string& componentKey) {
    float albedo = kDefaultAlbedo;
    if (!readAlbedo(componentKey, albedo)) return false;
    const int n = readHorizons(componentKey);
    if (n == 0 && single_)
        trov::showErrorBox(componentText, "No horizon information exists for soil.\n\nA TROV soil file can't be created");
    if (n <= 0) return false;

    // Computed only now because it creates folders: a component without usable horizons leaves
    // none behind.
    const std::string path = soilFilePath(componentText, surveyAreaText, mapUnitText);
    std::error_code ec;
    if (single_ && fs::exists(path, ec) && !trov::askYesNo(path, "File already exists, overwrite?")) return false;

    // Ke without cation exchange capacity is written as 0, with a note why.
    if (computeSoilParameters(topLayer()).conductivityUndefined)
        addNote("No cation exchange capacity for the top layer, effective conductivity set to 0");
    trov::SafeFileWriter out(path);
    if (!out.isOpen()) {
        trov::showErrorBox(path, "Could not create soil file");
        return false;
    }
    // fileText checks noteCount_, so the last note has to be added before this call.
    out.write(fileText(componentText, albedo));
    if (!out.commit()) {
        trov::showErrorBox(path, "Could not create soil file");
        return false;
    }
    // Recorded only after the commit succeeded, so filesCreated counts finished files.
    written_.push_back(path);
    return true;
}

}  // namespace soiltools
