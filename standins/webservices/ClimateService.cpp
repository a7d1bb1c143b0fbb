/*
 * Answers a climate request with made-up but repeatable weather for a point and a number of years.
 * The POST handler hands the parsed envelope to generate, which checks the parameters through
 * readAsk, builds the files as text, stores them in the shared ResultStore and answers with their
 * URLs. The files themselves are fetched later by separate requests under "/results/". A failure
 * mode, passed along as a text, can bend the answer at chosen points so that clients can be tested
 * against it.
 */
#include "ClimateService.h"

#include <httplib.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "Envelope.h"
#include "Failure.h"
#include "JsonEndpoint.h"
#include "StableKey.h"
#include "StubContext.h"
#include "TextFormat.h"

namespace webstub {

namespace {

// Bounds the size of an answer, as the whole file is built in memory with one line per simulated
// day.
constexpr int kMaxYears = 1000;

struct ClimateAsk {
    double latitude = 0;
    double longitude = 0;
    int years = 0;
    bool gridnorm = false;
};

// features[0].geometry.coordinates of a "FeatureCollection": longitude, then latitude.
std::optional<std::pair<double, double>> pointOf(const rapidjson::Value* zone) {
    // Each level is checked for its type before it is entered, because RapidJSON asserts on a
    // missing member or a value of another type.
    if (!zone || !zone->IsObject() || !zone->HasMember("features") || !(*zone)["features"].IsArray()) return std::nullopt;
    const auto& features = (*zone)["features"];
    if (features.Empty() || !features[0].IsObject() || !features[0].HasMember("geometry")) return std::nullopt;
    const auto& geometry = features[0]["geometry"];
    if (!geometry.IsObject() || !geometry.HasMember("coordinates") || !geometry["coordinates"].IsArray())
        return std::nullopt;
    const auto& c = geometry["coordinates"];
    // Exactly two numbers are accepted: a point with an altitude as third coordinate is refused.
    if (c.Size() != 2 || !c[0].IsNumber() || !c[1].IsNumber()) return std::nullopt;
    return std::pair{c[0].GetDouble(), c[1].GetDouble()};
}

// The request's choices, or the text of what is wrong with it.
std::optional<ClimateAsk> readAsk(const RequestEnvelope& request, std::string& problem) {
    // Stops at the first parameter that is wrong, so problem holds one message and is set only
    // when nothing is returned.
    ClimateAsk ask;
    const auto point = pointOf(request.value("input_zone_features"));
    if (!point || std::fabs(point->second) > 90 || std::fabs(point->first) > 180) {
        problem = "input_zone_features must hold one point of longitude -180..180 and latitude -90..90";
        return std::nullopt;
    }
    ask.longitude = point->first;
    ask.latitude = point->second;
    const rapidjson::Value* duration = request.value("duration");
    // The duration has to be a JSON text, not a number. sscanf reads the leading integer and
    // ignores what follows, so "30 years" counts as 30.
    if (!duration || !duration->IsString() || std::sscanf(duration->GetString(), "%d", &ask.years) != 1 ||
        ask.years < 1 || ask.years > kMaxYears) {
        problem = "duration must be a text of 1 to 1000 years";
        return std::nullopt;
    }
    const rapidjson::Value* gridnorm = request.value("useGRIDNORM");
    // A real JSON boolean is needed here: the text "true" is refused, in contrast to
    // "returnParFiles" in generate.
    if (!gridnorm || !gridnorm->IsBool()) {
        problem = "useGRIDNORM must be true or false";
        return std::nullopt;
    }
    ask.gridnorm = gridnorm->GetBool();
    return ask;
}

// A yearly cosine with its peak of 1 in the month equal to phase and its low of -1 six months
// later. With phase 1 that is January and July, so the negative swings used below make July the
// warm, bright month.
double wave(int month, double phase) { return std::cos((month - phase) * 3.14159265358979 / 6.0); }

// Twelve fields of six characters each, as the fixed columns of the layout want. A mean of 20 and
// a swing of -16 give 4.0 for January and 36.0 for July.
std::string monthlyRow(double mean, double swing, double phase) {
    std::string row;
    for (int m = 1; m <= 12; ++m) row += format("%6.1f", mean + swing * wave(m, phase));
    return row + "\n";
}

// Years are simulated ones counted from 1, so a climate of four years has one leap year and 1461
// daily lines.
bool isLeap(int year) { return year % 4 == 0; }

// A continuous climate in the generator's layout, made from the point so that
// different points and choices give different files.
std::string climateFile(const ClimateAsk& ask) {
    // Six decimals decide whether two points are the same place. The GRIDNORM choice is not part
    // of the key, so switching it keeps the rainy days and only scales the precipitation.
    const std::string place = format("%.6f %.6f", ask.latitude, ask.longitude);
    const unsigned key = stableKey(place, ask.years);
    // Warmth falls with the distance from the equator: at latitude 45 it is 30 - 20.25 = 9.75,
    // which gives a mean monthly maximum of 13.75 C.
    const double warm = 30.0 - std::fabs(ask.latitude) * 0.45;
    // The key spreads places over 60.0 to 99.9 mm of mean monthly precipitation, and the elevation
    // below over 100 to 999 m.
    const double wet = 60.0 + (key % 400) / 10.0;
    const double adjust = ask.gridnorm ? 1.08 : 1.0;
    const double elevation = 100 + key % 900;

    std::string out = "5.30\n1 0 0\n";
    out += format(" Station:  CLOUD POINT %.2f %.2f XX   PLUVEX VERSION 5.3 -r: 0 -I: 0 (trovwebstub stand-in)\n",
                  ask.latitude, ask.longitude);
    out += " Latitude Longitude Elevation (m) Obs. Years   Beginning year  Years simulated Command Line:\n";
    out += format("  %7.2f  %8.2f  %10.0f          30           1  %10d\n", ask.latitude, ask.longitude, elevation,
                  ask.years);
    out += " Observed monthly ave max temperature (C)\n" + monthlyRow(warm + 4, -16, 1);
    out += " Observed monthly ave min temperature (C)\n" + monthlyRow(warm - 7, -14, 1);
    out += " Observed monthly ave solar radiation (Langleys/day)\n" + monthlyRow(350, -200, 1);
    out += " Observed monthly ave precipitation (mm)\n" + monthlyRow(wet * adjust, -25, 1);
    out += " da mo year  prcp  dur   tp     ip  tmax  tmin  rad  w-vl w-dir  tdew\n";
    out += "             (mm)  (h)               (C)   (C) (l/d) (m/s)(Deg)   (C)\n";
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The generator starts from the key, not from a clock or a global random source, so equal
    // requests give equal weather.
    unsigned state = key;
    for (int year = 1; year <= ask.years; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= kDays[month - 1] + (month == 2 && isLeap(year) ? 1 : 0); ++day) {
                // A linear congruential step. Unsigned arithmetic wraps around by definition, and
                // the lowest eight bits are dropped because they repeat with short periods in such
                // a generator.
                state = state * 1103515245u + 12345u;
                const unsigned r = (state >> 8) % 1000;
                // r runs from 0 to 999, so about a quarter of the days are rainy. All values of a
                // day come from this one number; r = 100, for example, gives 100 % 97 = 3 and 3 /
                // 8 = 0.375 mm before the GRIDNORM factor.
                const bool rain = r < 250;
                const double amount = rain ? (r % 97) / 8.0 * adjust : 0.0;
                // The seasonal value with a daily shift of -3.0 to +2.9 degrees. The minimum and
                // the dew point are taken as 11 and 14 degrees below it, which keeps the dew point
                // under the minimum on every day.
                const double tmax = warm + 4 - 16 * wave(month, 1) + (r % 60) / 10.0 - 3;
                // The widths are the columns of the header lines above, and the "." after two of
                // the fields gives whole numbers a decimal point. The cast is needed because a
                // "%f" field must be given a double.
                out += format("%3d%3d%5d%6.1f%6.2f%5.2f%7.2f%6.1f%6.1f%5.0f.%5.1f%5.0f.%6.1f\n", day, month, year,
                              amount, rain ? 1 + (r % 7) * 0.5 : 0.0, rain ? 0.2 + (r % 5) / 10.0 : 0.0,
                              rain ? 1.5 + (r % 9) / 4.0 : 0.0, tmax, tmax - 11, 150.0 + r % 400, (r % 80) / 10.0,
                              static_cast<double>(r % 360), tmax - 14);
            }
    return out;
}

// The station parameters the climate was made from, as "returnParFiles" asks.
std::string parameterFile(const ClimateAsk& ask) {
    return format("CLOUD POINT %.2f %.2f                      XX\n LATT=%7.2f LONG=%7.2f YEARS= 30. TYPE= 2\n",
                  ask.latitude, ask.longitude, ask.latitude, ask.longitude);
}

// Without a url the entry keeps its name but has no "value" member, which is how the "badentry"
// mode is made.
rapidjson::Value resultEntry(const std::string& name, const std::optional<std::string>& url,
                             rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("name", jsonText(name, alloc), alloc);
    if (url) entry.AddMember("value", jsonText(*url, alloc), alloc);
    return entry;
}

// Two modes put a path in front of the name, to show what a client does with a file name that
// leaves its folder or enters another.
std::string climateName(const std::string& mode, const std::string& asked) {
    if (mode == "dotdot") return "../" + asked;
    if (mode == "slash") return "sub/" + asked;
    return asked;
}

std::string generate(const RequestEnvelope& request, const std::string& mode, const std::string& base,
                     const std::string& asked, ResultStore& results) {
    std::string problem;
    const auto ask = readAsk(request, problem);
    if (!ask) return refusal(problem);
    rapidjson::Document doc;
    auto& alloc = doc.GetAllocator();
    rapidjson::Value result(rapidjson::kArrayType);
    const auto returnPar = request.text("returnParFiles");
    // text() gives nothing for a JSON boolean, so only the text "true" asks for the parameter
    // file. Its entry comes before the climate entry.
    if (returnPar && *returnPar == "true")
        result.PushBack(resultEntry("trov.par", base + "/results/" + std::to_string(results.add(parameterFile(*ask))),
                                    alloc),
                        alloc);
    // In the "file404" mode the climate is not even made, and the URL names result 0. The
    // "filedrop" mode leaves this answer intact and puts the failure into the query of the later
    // file request.
    std::string url = base + "/results/" + std::to_string(mode == "file404" ? 0 : results.add(climateFile(*ask)));
    if (mode == "filedrop") url += "?fail=drop";
    result.PushBack(resultEntry(climateName(mode, asked), mode == "badentry" ? std::nullopt : std::optional(url), alloc),
                    alloc);
    // answerText moves the array into the answer, so result must come from the same allocator and
    // is not usable afterwards.
    return answerText(answerStatus(mode), mode == "noresult" ? nullptr : &result, alloc);
}

}  // namespace

void addClimateService(httplib::Server& server, StubContext& ctx) {
    // The handler keeps a reference to ctx, which must therefore outlive the server. The leading
    // "(.*)" lets the service be reached under any path prefix.
    server.Post("(.*)/services/pluvex/climate", [&ctx](const httplib::Request& req, httplib::Response& res) {
        // The URLs are built from the Host header, so they lead back to the address by which the
        // client reached the server.
        const std::string base = "http://" + req.get_header_value("Host");
        const std::string asked = req.has_param("cliname") ? req.get_param_value("cliname") : "trov.cli";
        answerEnvelope(req, res, ctx, [&](const RequestEnvelope& request, const std::string& mode) {
            return generate(request, mode, base, asked, ctx.results);
        });
    });
}

}  // namespace webstub
