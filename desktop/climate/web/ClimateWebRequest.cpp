/*
 * Builds the request's JSON in one pass through a streaming writer, so the order of the calls is
 * the order of the output and each Start needs its End. The helpers each write one whole value
 * into the place the caller has opened. Only the point tells the service where: state and county
 * are not sent, so the choice must hold coordinates in county mode too.
 */
#include "desktop/climate/web/ClimateWebRequest.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string_view>

#include "platform/core/Format.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void climateWebRequestText(Writer& w, std::string_view s) { w.String(s.data(), static_cast<rapidjson::SizeType>(s.size())); }

// Coordinates go out as "%f" numbers (six decimals), as the service has always had them.
void coordinate(Writer& w, double value) {
    // RawValue copies the digits unquoted and as they are, so -93.465 goes out as -93.465000. The
    // value must be finite, since "nan" or "inf" is no JSON number.
    const std::string digits = trov::strprintf("%f", value);
    w.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
}

void textParameter(Writer& w, std::string_view name, std::string_view value) {
    w.StartObject();
    w.Key("name");
    climateWebRequestText(w, name);
    w.Key("value");
    climateWebRequestText(w, value);
    w.EndObject();
}

void pointCollection(Writer& w, double latitude, double longitude) {
    w.StartObject();
    w.Key("type");
    w.String("FeatureCollection");
    w.Key("features");
    w.StartArray();
    w.StartObject();
    w.Key("type");
    w.String("Feature");
    w.Key("properties");
    w.StartObject();
    w.Key("name");
    w.String("pt one");
    w.Key("gid");
    w.Int(1);
    w.EndObject();
    w.Key("geometry");
    w.StartObject();
    w.Key("type");
    w.String("Point");
    w.Key("coordinates");
    w.StartArray();
    // GeoJSON puts longitude first. Swapped, 42.036 and -93.465 would mean a point at latitude
    // -93.465.
    coordinate(w, longitude);
    coordinate(w, latitude);
    w.EndArray();
    w.EndObject();
    w.EndObject();
    w.EndArray();
    w.EndObject();
}

}  // namespace

std::string climateRequestBody(const ClimateWebChoice& choice) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("metainfo");
    w.StartObject();
    w.Key("mode");
    w.String("sync");
    w.EndObject();
    w.Key("parameter");
    w.StartArray();
    // readAnswer looks for this same name among the entries of the answer.
    textParameter(w, "outputFile", "trov.cli");
    textParameter(w, "returnParFiles", "true");
    textParameter(w, "duration", std::to_string(choice.years));
    // The service's current data, whatever the local generator is set to.
    textParameter(w, "dataVersion", "2015");
    // Written out by hand because the value is a JSON true or false, while textParameter writes
    // strings; even the years go out as "100" in quotes.
    w.StartObject();
    w.Key("name");
    w.String("useGRIDNORM");
    w.Key("value");
    w.Bool(choice.gridnorm);
    w.EndObject();
    w.StartObject();
    w.Key("name");
    w.String("input_zone_features");
    w.Key("value");
    pointCollection(w, choice.latitude, choice.longitude);
    w.EndObject();
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}
