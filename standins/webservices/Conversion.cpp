/*
 * Converts a request's JSON rotations into rotation files and serves stored result files. The POST
 * handler reads every rotation, renders each through convertedRotation, puts the text in the
 * shared ResultStore and answers with a list of names and URLs. The GET handler looks a number up
 * in that same store, so it also delivers what the climate service has put there. The failure
 * modes act either on the answer or on the fetching of a file.
 */
#include "Conversion.h"

#include <httplib.h>

#include <vector>

#include "ConvertedRotation.h"
#include "Envelope.h"
#include "Failure.h"
#include "JsonEndpoint.h"
#include "OpsbankManagement.h"
#include "StubContext.h"

namespace webstub {

namespace {

// The runner project of an OPSBANK run names the converted rotations "%d_FLDOP.rot", from 1.
std::string resultName(const std::string& mode, std::size_t index) {
    const std::string name = std::to_string(index) + "_FLDOP.rot";
    if (mode == "dotdot") return "../" + name;
    if (mode == "slash") return "sub/" + name;
    return name;
}

// The array of the last "opsbank" parameter whose value is an object.
const rapidjson::Value* rotationFiles(const RequestEnvelope& request) {
    const rapidjson::Value* opsbank = request.value("opsbank");
    if (!opsbank || !opsbank->IsObject()) return nullptr;
    const auto files = opsbank->FindMember("rotationFiles");
    // A null result covers both a missing array and a value of another type, and convert answers
    // either with a refusal. The pointer leads into the request's document and is valid only as
    // long as the request.
    return files != opsbank->MemberEnd() && files->value.IsArray() ? &files->value : nullptr;
}

std::string convert(const RequestEnvelope& request, const std::string& mode, const std::string& base,
                    ResultStore& results) {
    const rapidjson::Value* files = rotationFiles(request);
    if (!files) return refusal("no opsbank rotationFiles array");
    ConversionContext context;
    context.contour = request.text("contour");
    context.contourYears = request.text("contour_years");
    const auto rotations = files->GetArray();
    context.count = rotations.Size();
    // Every rotation is read before any file is made: one that cannot be converted fails the request.
    std::vector<OpsbankManagement> managements;
    for (const auto& rotation : rotations) {
        std::string error;
        auto management = readOpsbankManagement(rotation, error);
        if (!management) return refusal(error);
        managements.push_back(std::move(*management));
    }
    rapidjson::Document doc;
    auto& alloc = doc.GetAllocator();
    rapidjson::Value result(rapidjson::kArrayType);
    // The failures are spread over the list: "badentry" spoils the first entry, "file404" and
    // "filedrop" the last. With three rotations and "file404", the first two files can be fetched
    // and the third URL names result 0.
    for (std::size_t i = 0; i < managements.size(); ++i) {
        const bool last = i + 1 == managements.size();
        // The context is reused for each file. Only the index changes, and it has to be set before
        // the file is rendered because the description prints it.
        context.index = i + 1;
        const auto id = results.add(convertedRotation(managements[i], context));
        std::string url = base + "/results/" + std::to_string(last && mode == "file404" ? 0 : id);
        if (last && mode == "filedrop") url += "?fail=drop";
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("name", jsonText(resultName(mode, i + 1), alloc), alloc);
        if (!(mode == "badentry" && i == 0)) entry.AddMember("value", jsonText(url, alloc), alloc);
        // PushBack moves the entry into the array and leaves it null, hence a new entry in each
        // round.
        result.PushBack(entry, alloc);
    }
    return answerText(answerStatus(mode), mode == "noresult" ? nullptr : &result, alloc);
}

void resultFile(const httplib::Request& req, httplib::Response& res, StubContext& ctx) {
    // The mode is looked up again for this request, which is where a "?fail=drop" from an earlier
    // answer arrives. It is handled before the store is searched.
    const std::string mode = failureMode(req, ctx);
    if (answeredByFailure(req, res, ctx, mode)) return;
    // Group 1 is the path prefix, group 2 the number. The route admits at most 18 digits, which
    // fit in 64 bits, so stoull cannot go out of range.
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
