#pragma once
// A management from the national operations database, kept as a JSON document
// (".mgt"): dated events naming an operation and optionally a crop and a
// residue, plus contouring texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One event as held: the date is "YYYY-MM-DD" with the rotation year.
struct OpsbankEvent {
    std::string date;
    bool interval = false;
    std::string operationName;
    std::optional<std::string> cropName;
    std::optional<std::string> residueName;
    float residueAmount = 0;
    float yield = 0;
    std::string yieldUnit;
    bool killCrop = false;
    bool addResidue = false;
    bool beginGrowth = false;
    float stir = 0;
};

// One event as the editor's grid gives it: the same fields, but the date is
// "m/d/y" and an empty crop or residue name means none.
using OpsbankEventRow = OpsbankEvent;

class OpsbankRotation {
public:
    static constexpr int kMaxEvents = 200;
    static constexpr std::size_t kPathLimit = 259;
    static constexpr std::size_t kNameLimit = 531;
    static constexpr std::size_t kDateLimit = 10;
    static constexpr std::size_t kUnitLimit = 9;

    // Reads the ".mgt" file; a missing or malformed file gives no events.
    explicit OpsbankRotation(std::string_view path);
    ~OpsbankRotation() = default;

    int getEventCount() const { return count_; }
    std::string getDateMdy(int index) const;
    std::string getOperationName(int index) const;
    std::string getCropName(int index) const;
    std::string getResidueName(int index) const;
    std::string getResidueAmountText(int index) const;
    std::string getYieldText(int index) const;
    std::string getYieldUnit(int index) const;
    bool getDetailFlag(int index) const;
    const OpsbankEvent* getEvent(int index) const;

    void clearEvents();
    // Stores the row as event `index` and counts it; callers clear the events
    // and then store rows 0, 1, 2 ... in order.
    void setEvent(int index, const OpsbankEventRow& row);

    void setContours(std::string_view text) { contours_ = text; }
    void setContourYears(std::string_view text) { contourYears_ = text; }
    const std::string& getContours() const { return contours_; }
    const std::string& getContourYears() const { return contourYears_; }
    void setManagementName(std::string_view text);
    const std::string& getManagementName() const { return managementName_; }
    const std::string& getPath() const { return path_; }
    // The document carries no colour: a JSON management is drawn white.
    int getColorValue() const { return 0xFFFFFF; }
    // Red, green and blue; the document carries no colour.
    const std::array<int, 3>& getColour() const { return colour_; }

    // The document as compact JSON.
    std::string writeJson() const;
    std::string buildServiceRequest() const { return writeJson(); }
    std::string toServiceRequestText() const { return writeJson(); }
    // Writes the document (without a line end); on success the path becomes the
    // rotation's path. False, with the old path kept, when it cannot be written.
    [[nodiscard]] bool saveJson(std::string_view path);

private:
    void read(const std::string& text);
    // The document with this text as its "path".
    std::string documentText(const std::string& path) const;
    bool hasEvent(int index) const { return index >= 0 && index < count_; }
    std::string bounded(std::string_view text, std::size_t limit, const char* what) const;

    std::vector<OpsbankEvent> events_;
    std::string path_;
    std::string managementName_;
    int count_ = 0;
    std::array<int, 3> colour_{255, 255, 255};
    std::string contours_;
    std::string contourYears_;
};
