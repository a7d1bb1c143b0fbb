#pragma once
// The calls of the soil web-service dialog: the soil data queries at the URL
// table's "cloud-trov-data" address and the soil file request of the soil
// input service, with the text of the last failure kept for the dialog's boxes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/exchange/SoilSurveyQueries.h"

class SoilWebService {
public:
    // What became of a fetched soil: Kept is the user's No to replacing the file there.
    enum class SoilSave { Saved, Kept, Failed };

    // The soil data service's address; nothing when the URL table has none.
    static std::optional<std::string> dataServiceUrl();
    // The soil input service: the URL table's "cloud-trov-soilinput" when it
    // names one, else the platform's fixed endpoint (port 8083).
    static std::string soilInputUrl();

    // The last failure's description (at most 511 characters); empty until one occurred.
    const std::string& errorText() const { return error_; }

    // Posts the query's request to the address and reads the entries; nothing,
    // with the error text set, when it failed.
    std::optional<std::vector<soil_web::SoilChoice>> query(soil_web::SoilQuery kind, const std::string& url,
                                                           const std::string& request);

    // Asks the soil input service for the component's soil file and saves it.
    SoilSave requestSoilFile(const std::filesystem::path& fileName, std::uint32_t cokey);
    // Writes the answer's soil text into the file (replacing it only when the
    // whole text was written, and a file there that differs only when the user
    // agrees). Failed, with the error text set, when the answer holds no soil
    // text or the file cannot be written.
    [[nodiscard]] SoilSave saveSoilFile(const std::filesystem::path& fileName, const std::string& answer);

private:
    std::string post(const std::string& url, const std::string& request) const;
    void setError(std::string text);

    std::string error_;
};
