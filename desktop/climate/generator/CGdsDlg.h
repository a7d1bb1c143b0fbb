#pragma once
// "GDS Information": the station description written at the head of a GDS file
// (name, country, latitude and longitude in degrees and minutes, elevation).

#include <QDialog>

#include <string>
#include <vector>

#include "engine/inputs/ObservedWeatherOutputs.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

class CGdsDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        NameEdit = 1071,
        CountryList = 1466,
        ElevationBox = 1228,
        LatitudeDegrees = 1594,
        LatitudeMinutes = 1592,
        LongitudeDegrees = 1595,
        LongitudeMinutes = 1593,
    };

    explicit CGdsDlg(QWidget* parent = nullptr);

    void accept() override;  // OnOK: refuses an empty station name

    std::string stationName() const { return stationName_; }
    std::string countryName() const { return countryName_; }
    int countryNumber() const;
    int latitudeDegrees() const { return latitudeDegrees_; }
    int latitudeMinutes() const { return latitudeMinutes_; }
    int longitudeDegrees() const { return longitudeDegrees_; }
    int longitudeMinutes() const { return longitudeMinutes_; }
    int elevation() const { return elevation_; }
    // Everything above, as the GDS writer takes it.
    observed_weather::GdsStation station() const;

    QLineEdit* nameEdit() const { return name_; }
    QComboBox* countryList() const { return country_; }
    QSpinBox* spin(int control) const;  // 1228, 1592, 1593, 1594, 1595

private:
    QLineEdit* name_ = nullptr;
    QComboBox* country_ = nullptr;
    QSpinBox* elevationBox_ = nullptr;
    QSpinBox* latDeg_ = nullptr;
    QSpinBox* latMin_ = nullptr;
    QSpinBox* lonDeg_ = nullptr;
    QSpinBox* lonMin_ = nullptr;
    std::vector<int> countryNumbers_;
    int countryIndex_ = 0;
    std::string countryName_;
    std::string stationName_;
    int elevation_ = 0;
    int latitudeDegrees_ = 0, latitudeMinutes_ = 0, longitudeDegrees_ = 0, longitudeMinutes_ = 0;
};
