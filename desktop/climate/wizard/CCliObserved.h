#pragma once
// "Step 1: Choose a name for the new climate location": the first page of the
// new-location wizard. The user names the station, chooses its country (and
// state in the United States) and says whether a station parameter file for the
// place exists; Next makes the location's folder and its first parameter file.

#include <QWizardPage>

#include <memory>
#include <string>
#include <vector>

#include "desktop/climate/wizard/ClimateLocation.h"
#include "desktop/climate/wizard/ClimateWizardState.h"

class CliStationCatalog;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;

class CCliObserved : public QWizardPage {
    Q_OBJECT
public:
    enum Control { StationName = 1268, CountryList = 1466, StateList = 1465, YesChoice = 1525, NoChoice = 1524 };

    explicit CCliObserved(ClimateWizardState& wizard, QWidget* parent = nullptr);
    ~CCliObserved() override;

    void initializePage() override;  // OnInitDialog: the lists and "No"
    bool validatePage() override;    // OnWizardNext: false keeps the page
    int nextId() const override;

    QLineEdit* nameEdit() const { return name_; }
    QComboBox* countryList() const { return country_; }
    QComboBox* stateList() const { return state_; }
    QRadioButton* yesButton() const { return yes_; }
    QRadioButton* noButton() const { return no_; }
    QDoubleSpinBox* latitudeBox() const { return latitude_; }
    QDoubleSpinBox* longitudeBox() const { return longitude_; }

private:
    void updateEnabled();
    climate_location::Choice choice() const;
    bool isUsMainland() const;
    bool withOwnFile(const climate_location::Choice& c, const climate_location::LocationMaker& maker);
    bool withStationMap(const climate_location::Choice& c, const climate_location::LocationMaker& maker);

    ClimateWizardState& wizard_;
    std::unique_ptr<CliStationCatalog> catalogue_;
    std::vector<climate_location::Country> countries_;
    QLineEdit* name_ = nullptr;
    QComboBox* country_ = nullptr;
    QComboBox* state_ = nullptr;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QDoubleSpinBox* latitude_ = nullptr;
    QDoubleSpinBox* longitude_ = nullptr;
};
