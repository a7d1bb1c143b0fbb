/*
 * Streams one JSON request into buffer_ as its parameters are added, so nothing added can be taken
 * back. The constructor leaves the outer object and the "parameter" array open, each add method
 * writes one complete object into that array between begin() and end(), and finish() closes what
 * the constructor opened. Calls must keep that order, with finish() once and last.
 */
#include "platform/net/ServiceRequest.h"

namespace trov::net {

namespace {

// Passing the length lets a view without a terminating zero be written.
rapidjson::SizeType length(std::string_view s) { return static_cast<rapidjson::SizeType>(s.size()); }

}  // namespace

ServiceRequest::ServiceRequest() : writer_(buffer_) {
    writer_.StartObject();
    key("metainfo");
    writer_.StartObject();
    key("mode");
    text("sync");
    writer_.EndObject();
    key("parameter");
    writer_.StartArray();
}

void ServiceRequest::key(std::string_view s) { writer_.Key(s.data(), length(s)); }
void ServiceRequest::text(std::string_view s) { writer_.String(s.data(), length(s)); }

// Leaves the object open right after the "value" key: the caller must write exactly one JSON value
// before end(), or keys and values fall out of step.
void ServiceRequest::begin(std::string_view name) {
    writer_.StartObject();
    key("name");
    text(name);
    key("value");
}

void ServiceRequest::end(std::string_view description) {
    if (!description.empty()) {
        key("description");
        text(description);
    }
    writer_.EndObject();
}

void ServiceRequest::addText(std::string_view name, std::string_view value, std::string_view description) {
    begin(name);
    text(value);
    end(description);
}

void ServiceRequest::addInteger(std::string_view name, std::int64_t value, std::string_view description) {
    begin(name);
    writer_.Int64(value);
    end(description);
}

void ServiceRequest::addBool(std::string_view name, bool value, std::string_view description) {
    begin(name);
    writer_.Bool(value);
    end(description);
}

void ServiceRequest::addTextArray(std::string_view name, const std::vector<std::string>& values) {
    begin(name);
    writer_.StartArray();
    for (const auto& v : values) text(v);
    writer_.EndArray();
    end({});
}

void ServiceRequest::addRawArrayObject(std::string_view name, std::string_view member, std::string_view items) {
    begin(name);
    writer_.StartObject();
    key(member);
    writer_.StartArray();
    // RawValue neither escapes nor separates: the writer counts the whole text as one array
    // element, so the commas between items must already be in it. Empty items skip the call and
    // leave [].
    if (!items.empty()) writer_.RawValue(items.data(), items.size(), rapidjson::kObjectType);
    writer_.EndArray();
    writer_.EndObject();
    end({});
}

std::string ServiceRequest::finish() {
    writer_.EndArray();
    writer_.EndObject();
    return std::string(buffer_.GetString(), buffer_.GetSize());
}

}  // namespace trov::net
