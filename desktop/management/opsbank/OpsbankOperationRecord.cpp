/*
 * Turns OPSBANK record texts in XML into parameter maps, and those maps into grid rows.
 * parseOperationRecord and parseCropRecord read a text with pugixml; operationGridRows and
 * cropGridRows then pass the parameters through displayRow with the descriptor table, which
 * settles what is shown. operationDetailsText takes another path: it joins the raw texts read from
 * the shared library and parses nothing.
 */
#include "desktop/management/opsbank/OpsbankOperationRecord.h"

#include <pugixml.hpp>

#include "desktop/exchange/OpsbankLibrary.h"
#include "desktop/management/opsbank/OpsbankShared.h"
#include "platform/core/Format.h"

namespace opsbank {

namespace {

bool load(pugi::xml_document& doc, std::string_view text) {
    return static_cast<bool>(doc.load_buffer(text.data(), text.size()));
}

// Each child element's name and text; a name met again keeps its first text.
void addChildren(const pugi::xml_node& parent, Parameters& into) {
    for (const pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element) into.emplace(child.name(), child.child_value());
}

// The descriptor key is the prefix plus the name: a parameter "depth" of a "tillage" process is
// looked up as "tillage.depth", a crop's simply as "depth". A parameter for which displayRow gives
// nothing gets no row.
void addRows(std::vector<ParameterRow>& rows, const Parameters& parameters, const DescriptorTable& table,
             const std::string& keyPrefix, ConversionSet set) {
    for (const auto& [name, raw] : parameters)
        if (auto row = displayRow(table, keyPrefix + name, name, raw, set)) rows.push_back(std::move(*row));
}

}  // namespace

bool parseOperationRecord(std::string_view text, OpsbankOperationRecord& record) {
    // Both containers are emptied before the parse, so a refused text leaves nothing of an earlier
    // record behind. The loaded flag is not set here, though operationGridRows reads it.
    record.values.clear();
    record.processes.clear();
    pugi::xml_document doc;
    if (!load(doc, text)) return false;
    const pugi::xml_node root = doc.child("trovoperation");
    // pugixml gives an empty text for a missing element, so these three keys exist after any
    // successful parse. They go in before the tags, and since addChildren keeps the first value, a
    // tag called "name" cannot replace the record's name.
    for (const char* key : {"name", "path", "comments"}) record.values[key] = root.child(key).child_value();
    addChildren(root.child("aeolatags"), record.values);
    for (const pugi::xml_node process : root.children("process")) {
        // Only the first child of a process says what it does.
        const pugi::xml_node first = process.first_child();
        // A process without a child still gets its entry, with an empty kind and no parameters, so
        // the numbers in the grid headings follow the processes of the record.
        OpsbankProcess& p = record.processes.emplace_back();
        p.kind = first.name();
        addChildren(first, p.parameters);
    }
    return true;
}

Parameters parseCropRecord(std::string_view text) {
    Parameters parameters;
    pugi::xml_document doc;
    if (!load(doc, text)) return parameters;
    const pugi::xml_node root = doc.child("trovcrop");
    // The root's own children go in first and so win over a tag of the same name.
    addChildren(root, parameters);
    addChildren(root.child("aeolatags"), parameters);
    return parameters;
}

std::vector<ParameterRow> operationGridRows(const OpsbankOperationRecord& record, const DescriptorTable& table) {
    std::vector<ParameterRow> rows;
    // These two rows take their label and units from here and not from the descriptor table.
    rows.push_back({"Operation STIR", valueOf(record.values, "ostir"), "index", "ostir"});
    rows.push_back({"Operation Fuel Use", valueOf(record.values, "oenergyarea"), "l/ha", "oenergyarea"});
    if (!record.loaded) return rows;
    int number = 0;
    for (const OpsbankProcess& process : record.processes) {
        rows.push_back({trov::strprintf("Process %d: %s", ++number, process.kind.c_str()), "", "", "", true});
        addRows(rows, process.parameters, table, process.kind + ".", ConversionSet::Operation);
    }
    return rows;
}

std::vector<ParameterRow> cropGridRows(const Parameters& parameters, const DescriptorTable& table) {
    std::vector<ParameterRow> rows;
    addRows(rows, parameters, table, "", ConversionSet::Crop);
    return rows;
}

std::string operationDetailsText(const std::string& operation, const std::string& crop, const std::string& residue) {
    OpsbankLibrary& library = opsbank_shared::library();
    std::string text;
    library.readOperation(operation, text);
    std::string record;
    if (!crop.empty()) {
        library.readCrop(crop, record);
        text += "\n\n---------------- CROP PARAMETERS -----------------\n\n" + record;
    }
    if (!residue.empty()) {
        library.readResidue(residue, record);
        text += "\n\n---------------- RESIDUE PARAMETERS -----------------\n\n" + record;
    }
    return text;
}

}  // namespace opsbank
