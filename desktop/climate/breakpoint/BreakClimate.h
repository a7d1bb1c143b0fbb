#pragma once
// "Break Point Climate": makes a breakpoint climate file for a station of the
// breakpoint generator TEMPRA. Lists the stations of the generator's folder,
// shows the chosen one's location, runs TEMPRA for it, checks its error
// listing, copies the new file into the climates folder and offers it to the
// project. The caller takes resultPath() after Accepted.

#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "desktop/climate/breakpoint/BreakClimateStation.h"

class climate;
class QComboBox;
class QLabel;
class QPushButton;

class BreakClimate : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 246;
    // The statics of the location, in the order latitude, longitude, elevation, observed years, simulated years.
    static constexpr int kFirstValueStatic = 1226;

    // The header is not owned and may be null.
    BreakClimate(const climate* header, const std::string& climateFilePath, QWidget* parent);
    ~BreakClimate() override;

    const std::string& resultPath() const { return resultPath_; }
    const std::vector<std::unique_ptr<BreakStation>>& stations() const { return stations_; }
    const BreakStation* selectedStation() const { return selected_; }

    void OnStationCloseUp();
    void OnRunAndSave();
    void OnHelp();
    // The batch run; true when TEMPRA ended by itself.
    bool runGenerator(const std::string& command);
    // True when the listing has no error or warning line, or the user takes the file all the same.
    bool checkGeneratorOutput(const std::string& listingName);

    QComboBox* stationList() const { return stationList_; }
    QLabel* valueStatic(int id) const;
    QPushButton* runButton() const { return run_; }

private:
    void buildControls();
    void fillStations();
    void showStation(const BreakStation& station);
    void showValues(float latitude, float longitude, float elevation, int simulatedYears, int observedYears);
    // The file of the generator's folder as the climates folder's copy; false after a message when it cannot be made.
    [[nodiscard]] bool copyToClimates(const std::string& fileName);
    std::string climatesPath(const std::string& fileName) const;

    const climate* header_;
    std::string climateFilePath_;
    std::string resultPath_;
    std::vector<std::unique_ptr<BreakStation>> stations_;
    const BreakStation* selected_ = nullptr;

    QComboBox* stationList_ = nullptr;
    std::array<QLabel*, 5> values_{};
    QPushButton* run_ = nullptr;
};
