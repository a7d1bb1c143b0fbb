#pragma once
// The request envelope of the web services, written compactly:
// {"metainfo":{"mode":"sync"},"parameter":[{"name":..,"value":..[,"description":..]},..]}.
// Parameters stand in the order they are added; a name may stand twice.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace trov::net {

class ServiceRequest {
public:
    ServiceRequest();
    ServiceRequest(const ServiceRequest&) = delete;
    ServiceRequest& operator=(const ServiceRequest&) = delete;

    // An empty description writes none.
    void addText(std::string_view name, std::string_view value, std::string_view description = {});
    void addInteger(std::string_view name, std::int64_t value, std::string_view description = {});
    void addBool(std::string_view name, bool value, std::string_view description = {});
    void addTextArray(std::string_view name, const std::vector<std::string>& values);
    // The value {"<member>":[<items>]}: the items are JSON texts of our own,
    // joined by ",", and go into the array unchanged.
    void addRawArrayObject(std::string_view name, std::string_view member, std::string_view items);

    // Closes the envelope and gives its text; nothing may be added afterwards.
    std::string finish();

private:
    void begin(std::string_view name);
    void end(std::string_view description);
    void key(std::string_view text);
    void text(std::string_view text);

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

}  // namespace trov::net
