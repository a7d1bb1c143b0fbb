/*
 * Reads the JSON envelope of a request and writes that of an answer. The RequestEnvelope
 * constructor checks the whole structure once and keeps the first problem as a text; value() and
 * text() rely on that check and find nothing after a problem. Answers are built by answerText,
 * which refusal uses for a failed request without a result.
 */
#include "Envelope.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace webstub {

RequestEnvelope::RequestEnvelope(const std::string& body) {
    doc_.Parse(body.data(), body.size());
    if (doc_.HasParseError() || !doc_.IsObject()) {
        error_ = "the request is not JSON";
        return;
    }
    // The members are looked up with FindMember because RapidJSON's operator[] asserts when a name
    // is missing.
    const auto meta = doc_.FindMember("metainfo");
    if (meta == doc_.MemberEnd() || !meta->value.IsObject() || !meta->value.HasMember("mode") ||
        !meta->value["mode"].IsString() || std::string_view(meta->value["mode"].GetString()) != "sync") {
        error_ = "the request's metainfo must have the mode \"sync\"";
        return;
    }
    const auto params = doc_.FindMember("parameter");
    if (params == doc_.MemberEnd() || !params->value.IsArray()) {
        error_ = "the request has no parameter array";
        return;
    }
    // Checked for all parameters here, so value() can read name and value without further tests.
    for (const auto& p : params->value.GetArray())
        if (!p.IsObject() || !p.HasMember("name") || !p["name"].IsString() || !p.HasMember("value")) {
            error_ = "every parameter needs a text name and a value";
            return;
        }
}

// The search does not stop at a hit, so the last of several parameters with the same name counts.
// The pointer belongs to this envelope's document.
const rapidjson::Value* RequestEnvelope::value(std::string_view name) const {
    if (!error_.empty()) return nullptr;
    const rapidjson::Value* found = nullptr;
    for (const auto& p : doc_["parameter"].GetArray())
        if (std::string_view(p["name"].GetString(), p["name"].GetStringLength()) == name) found = &p["value"];
    return found;
}

std::optional<std::string> RequestEnvelope::text(std::string_view name) const {
    const rapidjson::Value* v = value(name);
    if (!v) return std::nullopt;
    if (v->IsString()) return std::string(v->GetString(), v->GetStringLength());
    // A non-negative whole number is taken as its digits, so 5 and "5" read the same. Negative
    // numbers, fractions, booleans and objects give nothing.
    if (v->IsUint64()) return std::to_string(v->GetUint64());
    return std::nullopt;
}

// This constructor copies the characters into the allocator's memory, so the text may be a
// temporary.
rapidjson::Value jsonText(std::string_view text, rapidjson::Document::AllocatorType& alloc) {
    return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), alloc);
}

// alloc must be the allocator that result was built with, since the answer takes over its contents
// without copying. A null result leaves the "result" member out.
std::string answerText(std::string_view status, rapidjson::Value* result, rapidjson::Document::AllocatorType& alloc,
                       std::string_view message) {
    rapidjson::Value answer(rapidjson::kObjectType);
    rapidjson::Value meta(rapidjson::kObjectType);
    meta.AddMember("status", jsonText(status, alloc), alloc);
    meta.AddMember("service", "trovwebstub (stand-in)", alloc);
    if (!message.empty()) meta.AddMember("message", jsonText(message, alloc), alloc);
    answer.AddMember("metainfo", meta, alloc);
    if (result) answer.AddMember("result", *result, alloc);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    answer.Accept(w);
    // Copied by size into a string, because the buffer ends with this call.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::string refusal(std::string_view message) {
    rapidjson::Document doc;
    // The document serves only for its allocator; the text is complete before it is destroyed.
    return answerText("Failed", nullptr, doc.GetAllocator(), message);
}

}  // namespace webstub
