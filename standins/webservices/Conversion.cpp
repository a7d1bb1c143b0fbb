#include "Conversion.h"

#include <httplib.h>

#include "Envelope.h"
#include "Failure.h"
#include "JsonEndpoint.h"
#include "StubContext.h"

namespace webstub {

namespace {

std::string textOf(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return {};
    const auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// A short management file that names what it was made from.
std::string managementFile(const rapidjson::Value& rotationFile, std::size_t index, std::size_t count,
                           const std::optional<std::string>& contour, const std::optional<std::string>& years) {
    const rapidjson::Value* rotation = rotationFile.IsObject() && rotationFile.HasMember("rotation")
                                           ? &rotationFile["rotation"]
                                           : &rotationFile;
    std::string out = "98.4\n#\n# Management converted by trovwebstub, a stand-in of the conversion service\n";
    out += "# rotation " + std::to_string(index) + " of " + std::to_string(count) + ": " + textOf(*rotation, "name") +
           "\n";
    if (contour) out += "# contour: " + *contour + (years ? " (years " + *years + ")" : "") + "\n";
    const auto managements = rotation->IsObject() ? rotation->FindMember("managements") : rotation->MemberEnd();
    if (!rotation->IsObject() || managements == rotation->MemberEnd() || !managements->value.IsArray()) return out;
    for (const auto& m : managements->value.GetArray()) {
        out += "# management: " + textOf(m, "name") + "\n";
        if (!m.IsObject() || !m.HasMember("events") || !m["events"].IsArray()) continue;
        for (const auto& e : m["events"].GetArray()) {
            out += "#   " + textOf(e, "date") + " " + (e.IsObject() && e.HasMember("operation") ? textOf(e["operation"], "name") : "");
            if (e.IsObject() && e.HasMember("crop")) out += " / " + textOf(e["crop"], "name");
            out += "\n";
        }
    }
    return out;
}

std::string resultName(const std::string& mode, std::size_t index) {
    const std::string name = "rotation" + std::to_string(index) + ".man";
    if (mode == "dotdot") return "../" + name;
    if (mode == "slash") return "sub/" + name;
    return name;
}

// The array of the last "opsbank" parameter whose value is an object.
const rapidjson::Value* rotationFiles(const RequestEnvelope& request) {
    const rapidjson::Value* opsbank = request.value("opsbank");
    if (!opsbank || !opsbank->IsObject()) return nullptr;
    const auto files = opsbank->FindMember("rotationFiles");
    return files != opsbank->MemberEnd() && files->value.IsArray() ? &files->value : nullptr;
}

std::string convert(const RequestEnvelope& request, const std::string& mode, const std::string& base,
                    ResultStore& results) {
    const rapidjson::Value* files = rotationFiles(request);
    if (!files) return refusal("no opsbank rotationFiles array");
    const auto contour = request.text("contour");
    const auto years = request.text("contour_years");
    rapidjson::Document doc;
    auto& alloc = doc.GetAllocator();
    rapidjson::Value result(rapidjson::kArrayType);
    const auto rotations = files->GetArray();
    for (rapidjson::SizeType i = 0; i < rotations.Size(); ++i) {
        const bool last = i + 1 == rotations.Size();
        const auto id = results.add(managementFile(rotations[i], i + 1, rotations.Size(), contour, years));
        std::string url = base + "/results/" + std::to_string(last && mode == "file404" ? 0 : id);
        if (last && mode == "filedrop") url += "?fail=drop";
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("name", jsonText(resultName(mode, i + 1), alloc), alloc);
        if (!(mode == "badentry" && i == 0)) entry.AddMember("value", jsonText(url, alloc), alloc);
        result.PushBack(entry, alloc);
    }
    return answerText(answerStatus(mode), mode == "noresult" ? nullptr : &result, alloc);
}

void resultFile(const httplib::Request& req, httplib::Response& res, StubContext& ctx) {
    const std::string mode = failureMode(req, ctx);
    if (answeredByFailure(req, res, ctx, mode)) return;
    const auto content = ctx.results.find(std::stoull(req.matches[2]));
    if (!content) {
        res.status = 404;
        res.set_content("trovwebstub: no such result file\n", "text/plain");
        return;
    }
    sendBody(res, mode, *content, "text/plain");
}

}  // namespace

void addConversion(httplib::Server& server, StubContext& ctx) {
    server.Post("(.*)/services/trov/convert",
                [&ctx](const httplib::Request& req, httplib::Response& res) {
                    const std::string base = "http://" + req.get_header_value("Host");
                    answerEnvelope(req, res, ctx, [&](const RequestEnvelope& request, const std::string& mode) {
                        return convert(request, mode, base, ctx.results);
                    });
                });
    server.Get("(.*)/results/([0-9]{1,18})",
               [&ctx](const httplib::Request& req, httplib::Response& res) { resultFile(req, res, ctx); });
}

}  // namespace webstub
