#pragma once
// What the pages of the climate wizard hand each other: the wizard's kind, the
// location being made, its station parameter file and the file of observed
// daily weather. The wizard owns one; every page holds a reference to it.

#include <string>

struct ClimateWizardState {
    // The wizard's kinds: which pages it holds and how they behave.
    enum Kind { AddLocation = 1, EditParameters = 2, TextToGds = 3, ImportDaily = 99 };

    int kind = AddLocation;
    std::string dailyDataPath;  // observed daily weather; empty when the user declined it
    std::string countryName;    // "UNITED STATES" for US locations
    std::string stateName;
    std::string stationName;
    float latitude = 0;   // signed degrees, north positive
    float longitude = 0;  // signed degrees, east positive
    std::string parFilePath;   // the station parameter file built or edited
    std::string locationCode;  // state or country code used in the names of files made
    int fromEquivalentStation = 0;

    bool isUnitedStates() const {
        std::string upper = countryName;
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return upper == "UNITED STATES";
    }
    float signedLatitude() const { return latitude; }
    float signedLongitude() const { return longitude; }
};
