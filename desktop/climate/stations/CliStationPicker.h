#pragma once
// Runs the station map picker for a state, waits for it while the desktop
// stays live, and turns its result file "TrovClimate.txt" into a station
// choice: one installed station, or a new station parameter file weighted from
// the chosen stations and saved in the state's folder as "<NAME> <code>.par".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/inputs/StationPar.h"

class CProgressDlg;
class QWidget;
namespace trov {
class LineReader;
namespace qt {
class BatchRunner;
}
}  // namespace trov

class CliStationPicker {
public:
    static constexpr int kRows = 13;
    using Row = stationPar::Row;

    explicit CliStationPicker(bool alwaysBuild);
    ~CliStationPicker();
    CliStationPicker(const CliStationPicker&) = delete;
    CliStationPicker& operator=(const CliStationPicker&) = delete;

    void setStationName(const std::string& name) { stationName_ = name; }
    // True when the picker ran and a station was chosen (the state folder is then set).
    bool run(const std::string& stateText, bool interpolationAllowed, QWidget* parent);
    const std::string& getStateFolder() const { return stateFolder_; }
    const std::string& getStationName() const { return stationName_; }
    bool isRunning() const { return running_; }
    // Ends a running picker (its window goes with it).
    void close();

    // "Trov Map stapick (1995 Stations)" or "(2015 Stations)".
    static std::string windowTitle();
    // The picker's arguments for the state text.
    std::vector<std::string> arguments(const std::string& stateText) const;
    // Reads "TrovClimate.txt" of the climate-generator data folder; false when
    // it gave no usable answer or the file it builds could not be made (told in a box).
    [[nodiscard]] bool readResult();
    // One labelled row of twelve monthly values, each × weight added to the row.
    [[nodiscard]] bool readStationBlock(const std::string& line, const std::string& label, Row& row,
                                        float weight) const;
    static std::string writeStationBlock(const std::string& label, const Row& row);

    static const std::array<const char*, kRows>& labels();

private:
    [[nodiscard]] bool readStations(trov::LineReader& lines, int count);
    [[nodiscard]] bool buildParFile(const std::string& code);
    [[nodiscard]] bool saveParFile(const std::string& code, const std::string& name);

    bool alwaysBuild_;
    bool running_ = false;
    bool interpolation_ = false;
    std::string stateFolder_;
    std::string stationName_;
    QWidget* parent_ = nullptr;
    std::unique_ptr<trov::qt::BatchRunner> runner_;
    std::array<Row, kRows> rows_{};
    float latitude_ = 0, longitude_ = 0;
    std::string parFileName_;
};
