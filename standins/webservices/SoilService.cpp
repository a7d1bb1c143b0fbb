/*
 * Answers the soil queries from short fixed tables and hashed keys. Each key is derived from the
 * one a level above, so a caller can walk from state and county to a survey area, its map units,
 * their components and at last a soil file, and meets the same data on every walk. query and
 * soilInput run as callbacks of answerEnvelope; query gathers plain text rows, which resultOfRows
 * turns into JSON. Nothing is remembered between requests, so a key that was not handed out before
 * is answered too.
 */
#include "SoilService.h"

#include <httplib.h>

#include <array>
#include <cstdio>

#include "Envelope.h"
#include "Failure.h"
#include "JsonEndpoint.h"
#include "StableKey.h"
#include "StubContext.h"

namespace webstub {

namespace {

using Allocator = rapidjson::Document::AllocatorType;
using Row = std::vector<std::pair<const char*, std::string>>;

struct Component {
    const char* name;
    const char* texture;
};
constexpr std::array<Component, 5> kComponents = {{{"Fenwick", "loam"},
                                                    {"Harrowfield", "silt loam"},
                                                    {"Brackenmoor", "sandy loam"},
                                                    {"Old Quarry", "clay loam"},
                                                    {"Tamsin", "silt loam"}}};
constexpr std::array<const char*, 3> kSlopes = {"0 to 2 percent slopes", "2 to 6 percent slopes",
                                                 "6 to 12 percent slopes"};

// The remainder ties a key to one component wherever it turns up: 100001 % 5 is 1, so a cokey of
// 100001 is listed as Harrowfield and its soil file names Harrowfield as well.
const Component& componentOf(std::uint32_t cokey) { return kComponents[cokey % kComponents.size()]; }

// Names the dialog turns into folders and files; the modes make them unsafe.
std::string named(const std::string& mode, std::string name) {
    if (mode == "dotdot") return "../" + name;
    if (mode == "slash") return "north/" + name;
    return name;
}

// Rows as the queries give them: the rows go into result entries of at most two rows.
rapidjson::Value resultOfRows(const std::vector<Row>& rows, const std::string& mode, Allocator& alloc) {
    // Three rows become two entries, one of two rows and one of a single row, so a caller has to
    // walk every entry to see them all.
    rapidjson::Value result(rapidjson::kArrayType);
    for (std::size_t first = 0; first < rows.size(); first += 2) {
        rapidjson::Value value(rapidjson::kArrayType);
        for (std::size_t i = first; i < rows.size() && i < first + 2; ++i) {
            rapidjson::Value row(rapidjson::kObjectType);
            // StringRef keeps the key's pointer without copying it, which holds because the keys
            // of each Row are string literals.
            for (const auto& [key, text] : rows[i]) row.AddMember(rapidjson::StringRef(key), jsonText(text, alloc), alloc);
            // PushBack and AddMember move their argument and leave it null, so row, value and
            // entry are made anew on each pass.
            value.PushBack(row, alloc);
        }
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("name", "rows", alloc);
        // Only the first entry loses its value; later ones stay whole.
        if (!(mode == "badentry" && first == 0)) entry.AddMember("value", value, alloc);
        result.PushBack(entry, alloc);
    }
    return result;
}

// The keys come from state and county alone, so the modes that alter areaname leave lkey as it
// was. The bar keeps the two texts apart in the hash input.
std::vector<Row> surveyAreas(const std::string& state, const std::string& county, const std::string& mode) {
    const std::array<std::string, 3> parts = {" County, ", " County, Northern Part, ", " County, Southern Part, "};
    std::vector<Row> rows;
    for (int k = 0; k < 3; ++k)
        rows.push_back({{"areaname", named(mode, county + parts[static_cast<std::size_t>(k)] + state)},
                        {"lkey", std::to_string(stableKey(state + "|" + county, k))}});
    return rows;
}

// The "mu" prefix gives map units a hash input of their own, apart from the "co" of components.
// One key picks both parts of the name: 100001 leaves 1 by five and 2 by three, giving
// "Harrowfield silt loam, 6 to 12 percent slopes".
std::vector<Row> mapUnits(const std::string& lkey) {
    std::vector<Row> rows;
    for (int k = 0; k < 3; ++k) {
        const auto mukey = stableKey("mu" + lkey, k);
        rows.push_back({{"muname", std::string(componentOf(mukey).name) + " " + componentOf(mukey).texture + ", " +
                                       kSlopes[mukey % kSlopes.size()]},
                        {"mukey", std::to_string(mukey)}});
    }
    return rows;
}

std::vector<Row> components(const std::string& mukey, const std::string& mode) {
    // Largest share first, adding up to 100; tfact falls alongside as 5, 4, 3.
    const std::array<const char*, 3> shares = {"85", "10", "5"};
    std::vector<Row> rows;
    for (int k = 0; k < 3; ++k) {
        const auto cokey = stableKey("co" + mukey, k);
        rows.push_back({{"compname", named(mode, componentOf(cokey).name)},
                        {"comppct_r", shares[static_cast<std::size_t>(k)]},
                        {"tfact", std::to_string(5 - k)},
                        {"cokey", std::to_string(cokey)}});
    }
    return rows;
}

// A one-layer-pair model soil file whose values follow from the key.
std::string soilFile(std::uint32_t cokey) {
    const Component& c = componentOf(cokey);
    // The divisions by 7 and 11 drop their fractions and let clay and organic vary apart from
    // sand; the one by 10.0 keeps its fraction. Key 100001 gives sand 51, clay 10 and organic 1.6.
    const double sand = 10 + cokey % 60, clay = 5 + (cokey / 7) % 35, organic = 0.5 + (cokey / 11) % 40 / 10.0;
    char layers[256];
    // The lower layer has 5 more of sand and clay and a quarter of the organic value: 56, 15 and
    // 0.4 for key 100001.
    std::snprintf(layers, sizeof layers,
                  "\t200.000 \t%.3f \t%.3f \t%.3f \t10.000 \t2.000\n\t900.000 \t%.3f \t%.3f \t%.3f \t8.000 \t5.000\n",
                  sand, clay, organic, sand + 5, clay + 5, organic / 4);
    return "94.1\n#\n# Soil built by trovwebstub, a stand-in of the soil input service\n# component key: " +
           std::to_string(cokey) + "\n#\n1 1\n'" + c.name + "'\t\t'" + c.texture +
           "'\t2 \t0.2300 \t0.7500 \t5200000.0000 \t0.0091 \t2.8000 \t14.5000\n" + layers + "214  180  120\n";
}

std::string query(const RequestEnvelope& request, const std::string& mode) {
    rapidjson::Document doc;
    auto& alloc = doc.GetAllocator();
    const auto name = request.text("query").value_or("");
    std::vector<Row> rows;
    if (name == "pedexsurveys") {
        const auto state = request.text("state"), county = request.text("county");
        if (!state || !county) return refusal("pedexsurveys needs the texts state and county");
        rows = surveyAreas(*state, *county, mode);
    } else if (name == "pedexscounty") {
        // text() also takes a whole number, so lkey may be sent back as text or as a number.
        const auto lkey = request.text("lkey");
        if (!lkey) return refusal("pedexscounty needs lkey");
        rows = mapUnits(*lkey);
    } else if (name == "pedexcomps") {
        const auto mukey = request.text("mukey");
        if (!mukey) return refusal("pedexcomps needs mukey");
        rows = components(*mukey, mode);
    } else {
        return refusal("unknown query \"" + name + "\"");
    }
    rapidjson::Value result = resultOfRows(rows, mode, alloc);
    // A failed status still carries its rows; only noresult withholds them. The result's memory
    // belongs to doc, which must live until the text is made.
    return answerText(answerStatus(mode), mode == "noresult" ? nullptr : &result, alloc);
}

std::string soilInput(const RequestEnvelope& request, const std::string& mode) {
    rapidjson::Document doc;
    auto& alloc = doc.GetAllocator();
    const rapidjson::Value* cokey = request.value("cokey");
    // Stricter than the queries: the component rows give cokey as text, but here it must be a JSON
    // number that is not negative and fits 32 bits.
    if (!cokey || !cokey->IsUint()) return refusal("cokey must be a whole number");
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("name", jsonText(std::to_string(cokey->GetUint()) + ".sol", alloc), alloc);
    // In this answer the bad entry keeps its value, but as a number where the file's text belongs.
    if (mode == "badentry")
        entry.AddMember("value", cokey->GetUint(), alloc);
    else
        entry.AddMember("value", jsonText(soilFile(cokey->GetUint()), alloc), alloc);
    rapidjson::Value result(rapidjson::kArrayType);
    result.PushBack(entry, alloc);
    return answerText(answerStatus(mode), mode == "noresult" ? nullptr : &result, alloc);
}

}  // namespace

void addSoilService(httplib::Server& server, StubContext& ctx) {
    // The leading group lets any path prefix stand before the route. The handlers hold ctx by
    // reference, so it must outlive the server.
    server.Post("(.*)/services/data/soils",
                [&ctx](const httplib::Request& req, httplib::Response& res) { answerEnvelope(req, res, ctx, query); });
    server.Post("(.*)/cloud-soils/d/trovsoilinput/2.0",
                [&ctx](const httplib::Request& req, httplib::Response& res) { answerEnvelope(req, res, ctx, soilInput); });
}

}  // namespace webstub
