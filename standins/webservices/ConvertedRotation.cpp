/*
 * Writes one management as a self-contained rotation file. Building a Conversion walks the events
 * in order, collecting record texts and dated operation lines side by side; file() then puts the
 * header, the record blocks and the operations together. Operation lines refer to records by key,
 * so every key comes from a RecordKeys object that gives the same identity the same key. Plants
 * are kept as structures until the end, because a later planting can still supply a target yield.
 */
#include "ConvertedRotation.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "BuiltInRecords.h"
#include "TextFormat.h"

namespace webstub {

namespace {

// A name as a record or rotation line holds it: one line, not too long.
std::string lineText(std::string_view text) {
    std::string out;
    for (unsigned char c : text) out += std::iscntrl(c) ? ' ' : static_cast<char>(c);
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "(no name)";
    out = out.substr(first, 100);
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

// Records of one kind by what makes them differ, each under a key made from its
// name: capitals, digits and "_", unique within the kind.
class RecordKeys {
public:
    explicit RecordKeys(std::string fallback) : fallback_(std::move(fallback)) {}

    // The key of the identity, made from the name the first time; true in added when it is new.
    std::string keyFor(const std::string& identity, std::string_view name, bool* added = nullptr) {
        const auto it = std::find(identities_.begin(), identities_.end(), identity);
        if (added) *added = it == identities_.end();
        if (it != identities_.end()) return keys_[static_cast<std::size_t>(it - identities_.begin())];
        // Each run of other characters becomes one "_", and none is put at the start: "Corn,
        // grain" gives "CORN_GRAIN".
        std::string base;
        for (unsigned char c : name) {
            if (std::isalnum(c))
                base += static_cast<char>(std::toupper(c));
            else if (!base.empty() && base.back() != '_')
                base += '_';
        }
        // The cut may leave a "_" at the end, so trailing ones are removed after it. A name
        // without letters or digits ends up empty and takes the fallback.
        base = base.substr(0, 24);
        while (!base.empty() && base.back() == '_') base.pop_back();
        if (base.empty()) base = fallback_;
        std::string key = base;
        // A taken key gets the first free number from 2 on: "Corn grain" after "Corn, grain"
        // becomes "CORN_GRAIN_2".
        for (int n = 2; std::find(keys_.begin(), keys_.end(), key) != keys_.end(); ++n) key = base + format("_%d", n);
        // Both vectors grow together, since the position of an identity is also the position of
        // its key.
        identities_.push_back(identity);
        keys_.push_back(key);
        return key;
    }

private:
    std::string fallback_;
    std::vector<std::string> identities_, keys_;
};

// A record is the key line, the name, three comment lines and the parameters. The line count
// matters to a reader, so name and comment must each be a single line.
std::string recordText(const std::string& keyLine, const std::string& name, const std::string& comment,
                       const std::string& parameters) {
    return keyLine + "\n" + name + "\n" + comment +
           "\nConverted by trovwebstub (stand-in).\nParameters of a built-in record of the kind.\n" + parameters + "\n";
}

// A kind without records gets no block at all, not an empty one.
std::string block(const char* keyword, const std::string& records) {
    return records.empty() ? std::string() : std::string(keyword) + " {\n" + records + "}\n";
}

struct Plant {
    std::string key, name;
    PlantKind kind;
    std::optional<double> target;  // kg/m2, from the first planting with a yield
};

// Events are consumed once, in the constructor, so file() finds all records and lines complete.
class Conversion {
public:
    explicit Conversion(const OpsbankManagement& m) {
        for (const OpsbankEvent& e : m.events) addEvent(e);
    }

    std::string file(const OpsbankManagement& m, const ConversionContext& c) {
        // Must come before the plants are written, since it adds a plant when the events named
        // none. The reference points into plants_, so no plant may be added while it is in use.
        const Plant& initial = initialPlant();
        // The "INI_" prefix sets this key apart from the plant's own, and the cut limits it to 31
        // characters.
        const std::string iniKey = "INI_" + initial.key.substr(0, 27);
        std::string out =
            "#\n# TROV rotation made by trovwebstub, a stand-in of the management conversion service\n#\n";
        out += "Version = 2017.1\n";
        out += "Name = " + lineText(m.name) + "\n";
        out += "Description {\n";
        out += format("Converted from OPSBANK, rotation %zu of %zu.\n", c.index, c.count);
        if (c.contour)
            out += "Contour: " + lineText(*c.contour) +
                   (c.contourYears ? " (years " + lineText(*c.contourYears) + ")" : "") + "\n";
        out += "}\nColor = 120 170 60\nLandUse = 1\n";
        std::string plants;
        // With a target the key line carries a 1 and the yield, as in "CORN 0 1 0.941515 0";
        // without one, the fields are all 0.
        for (const Plant& p : plants_)
            plants += recordText(p.target ? format("%s 0 1 %f 0", p.key.c_str(), *p.target) : p.key + " 0 0 0 0",
                                 p.name, "OPSBANK plant", plantParameters(p.kind));
        out += block("CropDB", plants);
        out += block("OperationsDB", operations_);
        out += block("ResidueDB", residues_);
        out += block("InitialConditionsDB", recordText(iniKey + " 0", "Residue of " + initial.name,
                                                       "Initial conditions after the rotation's crop",
                                                       initialConditionParameters(initial.key)));
        out += format("InitialConditions = IniCropDef.%s {%f, 0}\n\n", iniKey.c_str(), rowWidth(initial.kind));
        return out + "Operations {\n" + events_ + "}\n";
    }

private:
    // One event can give up to four lines, in a fixed order: tillage, harvest, planting, residue.
    // Harvest comes before planting so that an event that kills one crop and starts another ends
    // the old crop first.
    void addEvent(const OpsbankEvent& e) {
        const auto line = [&](const char* type, const std::string& reference, const std::string& values) {
            events_ +=
                format("%d  %d  %d  1 %s\t%s\t%s\n", e.month, e.day, e.year, type, reference.c_str(), values.c_str());
        };
        if (!e.operation.empty()) {
            const OperationKind kind = operationKindFor(e.operation, e.beginGrowth);
            const std::string name = lineText(e.operation);
            bool added = false;
            // The kind is part of the identity because it also depends on beginGrowth. "Chisel"
            // used once for tillage and once to begin growth needs two records, CHISEL and
            // CHISEL_2.
            const std::string key =
                operationKeys_.keyFor(format("%s#%d", name.c_str(), static_cast<int>(kind)), name, &added);
            if (added) operations_ += recordText(key + " 0", name, "OPSBANK operation", operationParameters(kind));
            const TillageValues t = tillageOf(kind);
            line("Tillage", "OpCropDef." + key, format("{%f, %d}", t.depth, t.type));
        }
        // A kill with no crop growing writes no line, as there is no plant to refer to.
        if (e.killCrop && growing_) {
            line("Harvest-Annual", "CropDef." + plants_[*growing_].key, "{}");
            growing_.reset();
        }
        if (e.beginGrowth && !e.crop.empty()) {
            const std::size_t p = plant(e.crop);
            // An unknown unit leaves the target empty, so a later planting of the same crop can
            // still set it. Once set, it is not replaced.
            if (!plants_[p].target && e.yield > 0) plants_[p].target = yieldInKgPerM2(e.crop, e.yield, e.yieldUnit);
            line("Plant-Annual", "CropDef." + plants_[p].key, format(" {%f}", rowWidth(plants_[p].kind)));
            // Harvest clears growing_ but not lastPlanted_, which initialPlant needs after the
            // last event.
            growing_ = lastPlanted_ = p;
        }
        if (e.addResidue && !e.residue.empty() && e.residueAmount > 0) {
            const std::string name = lineText(e.residue);
            const double amount = residueInKgPerM2(e.residueAmount);
            // A residue named like a crop shares that crop's plant record; any other name adds a
            // plant just for the residue. The reference holds because no plant is added before its
            // last use.
            const std::string& plantKey = plants_[plant(e.residue)].key;
            bool added = false;
            // The amount is part of the identity: 2000 lb/ac (0.224170 kg/m2) and 1500 lb/ac
            // (0.168128) of one residue become two records.
            const std::string key = residueKeys_.keyFor(format("%s#%f", name.c_str(), amount), name, &added);
            if (added)
                residues_ +=
                    recordText(key + " 0", name, "OPSBANK residue", residueAdditionParameters(amount, plantKey));
            line("Residue-Addition", "ResidueDef." + key, "{}");
        }
    }

    // The plant record of an OPSBANK crop or residue name.
    std::size_t plant(std::string_view opsbankName) {
        const std::string name = lineText(opsbankName);
        bool added = false;
        const std::string key = plantKeys_.keyFor(name, name, &added);
        if (added) plants_.push_back({key, name, plantKindFor(name), std::nullopt});
        return static_cast<std::size_t>(
            std::find_if(plants_.begin(), plants_.end(), [&](const Plant& p) { return p.key == key; }) -
            plants_.begin());
    }

    // The rotation cycles: the field starts with what its last crop left.
    const Plant& initialPlant() {
        if (lastPlanted_) return plants_[*lastPlanted_];
        // A rotation without crops or residues still needs a plant for its initial conditions.
        // "Weeds" holds no crop word and so gets the small-grain record.
        if (plants_.empty()) plant("Weeds");
        return plants_.front();
    }

    // Each kind numbers its keys by itself, so a plant and an operation may have the same key; the
    // prefix of the reference tells them apart.
    RecordKeys plantKeys_{"PLANT"}, operationKeys_{"OPERATION"}, residueKeys_{"RESIDUE"};
    std::vector<Plant> plants_;
    std::string operations_, residues_, events_;
    // Positions in plants_, not pointers, because adding a plant can move the vector's contents.
    std::optional<std::size_t> growing_, lastPlanted_;
};

}  // namespace

std::string convertedRotation(const OpsbankManagement& management, const ConversionContext& context) {
    // A new Conversion for each management, so keys and plants of one rotation do not affect the
    // next.
    return Conversion(management).file(management, context);
}

}  // namespace webstub
