#pragma once
// A climate-generator station parameter file (".par"): name line, location and
// type, elevation and two further parameters, and 79 rows of monthly values in
// the fixed columns the generator expects.

#include <array>
#include <optional>
#include <string>
#include <string_view>

class stationPar {
public:
    static constexpr int kRows = 79;
    static constexpr int kMonths = 12;
    static constexpr std::size_t kPathLimit = 255;
    static constexpr std::size_t kNameField = 40;
    static constexpr std::size_t kLabelWidth = 8;
    static constexpr std::size_t kValueWidth = 6;
    // Longest line contents read: the name line came in a piece of 127
    // characters, the others in pieces of 254 (line end included).
    static constexpr std::size_t kNameLineLimit = 126;
    static constexpr std::size_t kLineLimit = 253;
    using Row = std::array<float, kMonths>;
    // The elevations (feet) a file may hold: below the lowest shore, above the highest peak.
    static constexpr float kLowestElevation = -2000;
    static constexpr float kHighestElevation = 30000;

    explicit stationPar(std::string_view path);
    ~stationPar() = default;

    // True when the whole file was read and its elevation lies within the bounds above.
    bool read();
    // True when the elevation lies within the bounds; else reports it as an error of the file.
    static bool checkElevation(float elevation, const std::string& path);
    // Writes the file (to the new path, which then becomes the object's path);
    // false when it cannot be written.
    [[nodiscard]] bool write(std::optional<std::string_view> newPath = std::nullopt);
    // One row line: the label right-aligned in 8 characters, then twelve values in 6 each.
    static std::string writeRows(std::string_view label, const Row& values);

    // 12 after copying the row, 0 for a row outside 0 to 78.
    int getRow(int row, Row& values) const;
    // Rows outside 0 to 78 are ignored.
    void setRow(int row, const Row& values);
    // The state's name for a code of fewer than 3 characters; none otherwise.
    std::optional<std::string> getStateName() const;

    const std::string& getPath() const { return path_; }
    bool isRead() const { return read_; }
    const std::string& getStationName() const { return stationName_; }
    const std::string& getStateCode() const { return stateCode_; }
    const std::string& getLabel(int row) const { return labels_.at(static_cast<std::size_t>(row)); }
    float getLatitude() const { return latitude_; }
    float getLongitude() const { return longitude_; }
    float getTP5() const { return tp5_; }
    float getTP6() const { return tp6_; }
    float getElevation() const { return elevation_; }
    int getYears() const { return years_; }
    int getType() const { return type_; }

    void setLatitude(float v) { latitude_ = v; }
    void setLongitude(float v) { longitude_ = v; }
    void setElevation(float v) { elevation_ = v; }
    void setTP5(float v) { tp5_ = v; }
    void setTP6(float v) { tp6_ = v; }
    // The file holds whole years.
    void setYears(float v);
    void setStationName(std::string_view name) { stationName_ = std::string(name); }
    void setStateCode(std::string_view code) { stateCode_ = std::string(code); }

private:
    void readNameLine(std::string_view line);
    bool readRow(std::string_view line, int row);
    void reportLongLine(int lineNumber) const;

    std::string path_;
    bool read_ = false;
    float latitude_ = 0;
    float longitude_ = 0;
    float tp5_ = 0;
    float tp6_ = 0;
    float elevation_ = 0;
    int years_ = 0;
    int type_ = 0;
    std::array<Row, kRows> values_{};
    std::array<std::string, kRows> labels_{};
    std::string stationName_;
    std::string stateCode_;
};
