#pragma once
// The run options of a hillslope project as the run options dialog edits
// them: loaded from the project, compared with it and written back. Options
// that only continuous climates have keep the project's values for a
// single-storm climate.

class project;

struct HillslopeRunOptions {
    bool allEvents = false;      // SmallEventByPass
    bool passFile = false;       // HillSlopePassFile
    bool warmup = false;         // InitialConditionsScenarioFile, continuous only
    bool water = false;          // WaterBalanceFile, continuous only
    bool plant = false;          // CropFile, continuous only
    bool soil = false;           // SoilFile, continuous only
    bool graphics = false;       // GraphFile, continuous only
    bool eventSummary = false;   // EventFile
    bool ofeSummary = false;     // ElementFile
    bool briefSummary = false;   // SummaryFile and FinalSummaryFile
    bool winter = false;         // WinterFile
    bool yield = false;          // YieldFile, continuous only
    bool rangePlant = false;     // PlantFile
    bool rangeAnimal = false;    // AnimalFile
    bool returnPeriods = false;  // ElementFile too, continuous only
    bool contours = false;       // Contouring2012
    int simulationYears = 1;
    int mainOutputOption = 1;    // SoilLossOutputType, 1 to 5

    static bool isContinuous(const project& p);
    static HillslopeRunOptions load(const project& p);
    bool differsFrom(const project& p) const;
    void storeInto(project& p) const;
};
