#pragma once
// The climate sandbox with the web-service stand-in behind "cloud-pluvex".

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "support/WebStub.h"
#include "tests/desktop/climate/ClimateSandbox.h"

namespace climate_testing {

class ClimateWebSession {
public:
    // The query (e.g. "fail=badjson") goes on the service address.
    void useService(const std::string& query = {}) {
        const std::string q = query.empty() ? "" : "?" + query;
        useUrlTable("cloud-pluvex = \"" + stub.serviceUrl("/services/pluvex/climate") + q + "\"\n");
    }
    void useUrlTable(const std::string& table) const {
        testing_support::writeText(box.root() / "trovdesk" / "urls.txt", table);
        gConfiguration->loadUrls(box.root().string(), "urls.txt");
    }
    int posts() const { return count("POST"); }
    int downloads() const { return count("GET"); }
    // The last request posted to the service.
    std::string lastBody() const {
        std::string body;
        for (const auto& r : stub.requests())
            if (r.method == "POST") body = r.body;
        return body;
    }
    // Every file of the climate-generator data folder, by name.
    std::vector<std::string> pluvexFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(box.pluvex()))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ClimateSandbox box;
    testing_support::WebStub stub;

private:
    int count(const char* method) const {
        int n = 0;
        for (const auto& r : stub.requests()) n += r.method == method;
        return n;
    }
};

}  // namespace climate_testing
