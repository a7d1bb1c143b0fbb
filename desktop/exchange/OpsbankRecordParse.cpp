// The summary parses of OPSBANK records: only what the management editor fills
// into a row is read.

#include <pugixml.hpp>

#include "desktop/exchange/OpsbankLibrary.h"
#include "engine/config/text/TextScanner.h"

namespace {

// Defaults the editor has always used for a planter or residue without a name.
constexpr const char* kDefaultCrop = "Corn, grain, seed";
constexpr float kDefaultCropYield = 112.0f;
constexpr const char* kDefaultCropUnit = "bu/ac";
constexpr const char* kDefaultResidue = "weed residue; 0-3 mo";
constexpr float kAddedResidueAmount = 250.0f;

// The length is passed along, so the text need not end in a null character. An empty text has no
// document element and counts as a failure.
bool load(pugi::xml_document& doc, std::string_view text) {
    return static_cast<bool>(doc.load_buffer(text.data(), text.size()));
}

// "%f" of an element's text; a missing or non-numeric text leaves the value.
void readNumber(const pugi::xml_node& element, float& value) {
    if (auto v = scanFloat(element.text().get())) value = *v;
}

}  // namespace

bool OpsbankLibrary::parseOperation(std::string_view text, OpsbankOperationSummary& summary) {
    // Reset before parsing, so a summary used for an earlier record carries nothing over, even
    // when the load fails.
    summary = OpsbankOperationSummary{};
    pugi::xml_document doc;
    if (!load(doc, text)) return false;
    // For a missing element pugixml gives an empty node that has no children. Well-formed XML with
    // another root therefore returns true with the summary at its start values.
    const pugi::xml_node root = doc.child("trovoperation");
    for (const pugi::xml_node process : root.children("process")) {
        // Only the first planter of a process is read, and when several processes have one, the
        // last sets the crop name.
        if (const pugi::xml_node plant = process.child("plant")) {
            summary.hasPlant = true;
            const std::string name = plant.attribute("name").value();
            if (!name.empty()) {
                summary.cropName = name;
            } else {
                // The default yield and unit belong to the default crop. A record whose only
                // planter is named "Wheat" keeps the yield at -999 and the unit empty.
                summary.cropName = kDefaultCrop;
                summary.yield = kDefaultCropYield;
                summary.yieldUnit = kDefaultCropUnit;
            }
        }
        if (const pugi::xml_node residue = process.child("add-residue")) {
            summary.hasResidue = true;
            const std::string name = residue.attribute("name").value();
            summary.residueName = name.empty() ? kDefaultResidue : name;
            // The amount is the same for named and unnamed residues; it is not read from the
            // record.
            summary.residueAmount = kAddedResidueAmount;
        }
        // The flag is only ever set here, so one killing process is enough, wherever it stands
        // among the others.
        if (process.child("kill-crop") || process.child("kill-annual-crop")) summary.killsCrop = true;
    }
    // Without the tags, or with a text that is no number, the value stays 0.
    if (const pugi::xml_node tags = root.child("aeola-tags")) readNumber(tags.child("ostir"), summary.stir);
    return true;
}

bool OpsbankLibrary::parseCrop(std::string_view text, float& targetYield, std::string& yieldUnit) {
    targetYield = 0.0f;
    yieldUnit.clear();
    pugi::xml_document doc;
    if (!load(doc, text)) return false;
    // The chained lookup needs no check in between, because a child of an empty node is again an
    // empty node.
    if (const pugi::xml_node tags = doc.child("trovcrop").child("aeolatags")) {
        yieldUnit = tags.child("hyldunits").text().get();
        readNumber(tags.child("tgtyield"), targetYield);
    }
    return true;
}

// Succeeds for whatever text it is given, malformed XML included, since the text is not looked at.
bool OpsbankLibrary::parseResidue(std::string_view, float& value) {
    value = 0.0f;
    return true;
}
