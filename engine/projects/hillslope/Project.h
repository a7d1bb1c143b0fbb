#pragma once
// A hillslope project: one slope profile divided along its length into soil
// sections and management sections, a climate, run options, and the run
// number that names every model file of its runs. The two section lists merge
// into the table of overland flow elements (OFEs) the run inputs are written from.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/SimulationMode.h"
#include "engine/projects/hillslope/HillslopeResults.h"
#include "engine/projects/hillslope/ProfileBreak.h"

class climate;
class slope;

// One overland flow element: borrowed from the section lists, valid until they change.
struct OfeEntry {
    rotation* management = nullptr;
    soil* soilOfOfe = nullptr;
    float endDistance = 0;
};

// The model outputs a run can be asked for, each with its own flag.
enum class ProjectOutput {
    Pass,               // HillSlopePassFile
    Summary,            // SummaryFile and FinalSummaryFile
    InitialConditions,  // InitialConditionsScenarioFile
    WaterBalance,
    Crop,
    Soil,
    Plot,
    Graph,
    Event,
    Element,
    Winter,
    Yield,
    Plant,
    Animal,
};
inline constexpr size_t kProjectOutputCount = 14;

// The headless runner's form of project files: every bare file name lies in its
// working directory, a file that is missing is only noted (there is no one to
// choose another), its run options add WindErosion, RunID, Model and the daily
// plot switches, and it writes bare file names.
struct RunnerProjectForm {
    std::string workDir;
    // Told of each named file that is missing: the working directory, the
    // filter of its kind ("*.slp", "*.cli", "*.sol", "*.rot") and the path.
    std::function<void(const std::string& workDir, std::string_view filter, const std::string& path)> missingFile;
};

// The runner's form that notes each missing file on the console as
// "Could not file: <work> - <filter> - <path>", runhost's only channel.
RunnerProjectForm consoleRunnerProjectForm(const std::string& workDir);

// A crop the runner's management file numbered, as the crop-yield calibration
// takes it: its record's name, biomass energy ratio (BEINP), whether the record
// asks for calibration, and its target yield.
struct CalibrationCropOffer {
    std::string key;
    std::string name;
    float baseBeinp = 0;
    bool wanted = false;
    float targetYield = 0;
};

class project : public ManagementProject {
public:
    static constexpr size_t kMaxOfes = 1000;
    static constexpr size_t kMaxComments = 5;

    // Reads the hillslope project file; isValid() tells whether it was read
    // without a counted error (a file that cannot be opened is reported and
    // leaves the project not valid).
    explicit project(const std::string& path);
    // Reads the file in the runner's form.
    project(const std::string& path, RunnerProjectForm form);
    // Removes the model files of its run number (unless told to keep them).
    ~project() override;
    project(const project&) = delete;
    project& operator=(const project&) = delete;

    bool isValid() const { return valid_; }
    int serialNumber() const { return runNumber_; }
    // The run-number counter of hillslope projects, for tests of numbering.
    static int nextRunNumber();

    // Holders of a shared project (watershed elements, hillslope windows).
    int referenceCount() const { return referenceCount_; }
    void addReference() { ++referenceCount_; }
    int releaseReference() { return --referenceCount_; }

    // Sections.
    BreakList& soilBreaks() { return soils_; }
    BreakList& managementBreaks() { return managements_; }
    const BreakList& soilBreaks() const { return soils_; }
    const BreakList& managementBreaks() const { return managements_; }
    ProfileBreak* soilBreakAt(int i) const;
    ProfileBreak* managementBreakAt(int i) const;
    int soilSectionCount() const { return static_cast<int>(soils_.size()); }
    int managementSectionCount() const override { return static_cast<int>(managements_.size()); }
    int splitSoilBreak(float x);
    int splitManagementBreak(float x);
    std::unique_ptr<ProfileBreak> removeSoilBreak(int i);
    std::unique_ptr<ProfileBreak> removeManagementBreak(int i);
    bool setSoilFile(const std::string& path, int k);
    bool setManagementFile(const std::string& path, int k);
    std::string takeErrorMessage();
    void scaleBreaks(BreakList& list, float factor);
    int countSoilUses(const soil& s) const;
    int countManagementUses(const rotation& r) const;
    void reloadSoilEverywhere(const soil& s);
    void reloadManagementEverywhere(const rotation& r);

    // The OFE table; refused (with a message) beyond its 1000 entries.
    int buildOfeTable() override;
    int ofeCount() const { return static_cast<int>(ofes_.size()); }
    const std::vector<OfeEntry>& ofeTable() const { return ofes_; }

    // Profile, climate, comments.
    bool loadProfile(const std::string& path);
    void takeProfileNameFromData();
    std::string profileName() const;
    const std::string& profileFile() const { return profilePath_; }
    const std::string& climateFile() const { return climatePath_; }
    slope* profile() const { return profile_.get(); }
    climate* getClimate() const { return climate_.get(); }
    void setClimateFile(const std::string& path);
    // The comment lines one after another, each line end as CR LF.
    std::string getComments() const;
    void setComments(const std::vector<std::string>& lines);
    const std::vector<std::string>& comments() const { return comments_; }
    static bool mustExist(const std::string& path);

    // Project file.
    bool write(std::ostream& out, bool withHeader) const;
    // The project file handed to the headless runner: absolute paths, the
    // converted managements "<n>_FLDOP.rot" of the runs folder, the given years.
    bool writeRunnerProject(std::ostream& out, bool withHeader, int simulationYears) const;
    // The path moves to the new file only once it is written; after a failed
    // save saveFailure() names the step and the system's reason.
    [[nodiscard]] bool saveAs(const std::string& path);
    [[nodiscard]] bool save();
    const std::string& saveFailure() const { return saveFailure_; }
    const std::string& filePath() const { return path_; }
    const std::string& getName() const { return name_; }

    // Run options.
    bool needsLargeModel() const;
    bool usesMgtFiles() const;
    float getLength() const { return length_; }
    void setLength(float length) { length_ = length; }
    void takeLengthFromProfile();
    int units() const { return units_; }
    bool isMetric() const { return units_ == 1; }
    void setEnglish() { units_ = 0; }
    void setMetric() { units_ = 1; }
    int landuse() const { return landuse_; }
    int simulationYears() const { return simulationYears_; }
    void setSimulationYears(int years) { simulationYears_ = years; }
    bool wants(ProjectOutput output) const { return outputs_[static_cast<size_t>(output)]; }
    void setWanted(ProjectOutput output, bool on) { outputs_[static_cast<size_t>(output)] = on; }
    bool wantsGraphOutput() const { return wants(ProjectOutput::Graph); }
    void setGraphOutput(bool on) { setWanted(ProjectOutput::Graph, on); }
    bool wantsElementOutput() const { return wants(ProjectOutput::Element); }
    bool wantsReturnPeriods() const { return wants(ProjectOutput::Element); }
    bool wantsWaterBalanceOutput() const { return wants(ProjectOutput::WaterBalance); }
    bool usesContouring2012() const override { return contouring2012_; }
    void setContouring2012(bool on) { contouring2012_ = on; }
    bool smallEventBypass() const { return smallEventBypass_; }
    void setSmallEventBypass(bool on) { smallEventBypass_ = on; }
    void setHillslopePassOutput(bool on) { setWanted(ProjectOutput::Pass, on); }
    int runOptionsVersion() const { return runOptionsVersion_; }
    int soilLossOutputType() const { return soilLossOutputType_; }
    void setSoilLossOutputType(int type) { soilLossOutputType_ = type; }
    simulation_mode::Mode climateMode() const { return static_cast<simulation_mode::Mode>(climateMode_); }
    int irrigationCode() const { return irrigationCode_; }
    bool isInlineProfile() const { return inlineProfile_; }
    void setWatershedCopy() { inlineProfile_ = true; }
    bool isWatershedCopy() const { return inlineProfile_; }
    const std::optional<std::string>& initialConditionsFileName() const { return icFileName_; }

    // Model file names of the run: with the output or runs folder (absolute), or
    // as the model sees them from the runs folder during a run.
    std::string passFileName(bool absolute) const { return outputName("pass", absolute); }
    std::string warmFileName(bool absolute) const { return outputName("warm", absolute); }
    std::string waterBalanceFileName(bool absolute) const { return outputName("watr", absolute); }
    std::string cropFileName(bool absolute) const { return outputName("crop", absolute); }
    std::string soilOutputFileName(bool absolute) const { return outputName("soil", absolute); }
    std::string plotFileName(bool absolute) const { return outputName("plot", absolute); }
    std::string graphFileName(bool absolute) const { return outputName("grph", absolute); }
    std::string eventFileName(bool absolute) const { return outputName("evbe", absolute); }
    std::string ofeFileName(bool absolute) const { return outputName("ofe", absolute); }
    std::string finalSummaryFileName(bool absolute) const { return outputName("finl", absolute); }
    std::string winterFileName(bool absolute) const { return outputName("wntr", absolute); }
    std::string yieldFileName(bool absolute) const { return outputName("yld", absolute); }
    std::string lossFileName(bool absolute) const { return outputName("loss", absolute); }
    std::string plantFileName(bool absolute) const { return outputName("rplnt", absolute); }
    std::string animalFileName(bool absolute) const { return outputName("ranim", absolute); }
    std::string runClimateFileName(bool absolute) const { return runName(".cli", absolute); }
    std::string runManagementFileName(bool absolute) const { return runName(".man", absolute); }
    std::string runFileName(bool absolute) const { return runName(".run", absolute); }
    std::string runSlopeFileName(bool absolute) const { return runName(".slp", absolute); }
    std::string runSoilFileName(bool absolute) const { return runName(".sol", absolute); }
    std::string runIrrigationFileNameA(bool absolute) const { return runName("a.irr", absolute); }
    std::string runIrrigationFileNameB(bool absolute) const { return runName("b.irr", absolute); }
    std::string runErrFileName(bool absolute) const { return runName(".err", absolute); }
    static std::string outputDirPrefix(bool absolute);
    static std::string runDirPrefix(bool absolute);

    // Run preparation: every model input of the run in the runs folder. False
    // when an input could not be written or the management file is wrong; the
    // reason has been shown.
    bool prepareRun(const std::optional<std::string>& pivotIrrigationFile = std::nullopt);
    bool prepareManagementOnly();
    void removeRunAnswerAndLog() const;
    [[nodiscard]] bool copyClimateInput() const;
    [[nodiscard]] bool writeSlopeInput();
    [[nodiscard]] bool writeSoilInput() const;
    [[nodiscard]] bool writeManagementFile();
    // The kind code of the first entry written, 0 when nothing was written, -1
    // when the entries could not be written.
    int writeIrrigationInput(const std::string& name, int scheduleKind) const;
    [[nodiscard]] bool writeRunFile();
    void copyRunInputs() const;
    void copyOutputsToProjectNames() const;
    void removeProjectNamedOutputs() const;
    void removeCalibrationFiles() const;
    void keepInitialConditionsFile() const;

    // Batch files of a run (in the runs folder) and the hand-off to the runner.
    [[nodiscard]] bool writeRunBatch(const std::string& batchPath,
                                     const std::optional<std::string>& pivotIrrigationFile);
    [[nodiscard]] bool writeRunBatchNoErr(const std::string& batchPath,
                                          const std::optional<std::string>& pivotIrrigationFile);
    [[nodiscard]] bool writeRunnerBatch(const std::string& batchPath, bool calibrate);
    // What the hand-off writes in the runs folder: "_trov.prj", and "_trov.slp"
    // for a profile held in the project.
    static std::string runnerProjectPath();
    static std::string runnerProfilePath();

    // The project archive beside the project file.
    // The archive exportZip writes: the project file with the extension ".zip".
    std::string archivePath() const;
    [[nodiscard]] bool exportZip(bool withClimate) const;

    // The outputs of the last run, as read back from its loss summary and plot file.
    HillslopeResults& results() { return results_; }
    const HillslopeResults& results() const { return results_; }
    void readLossSummary(bool alsoReadPlot);
    float summaryValue(int code, bool metric) const { return results_.summaryValue(code, metric); }
    int readPlotFile(std::vector<float>* distance, std::vector<float>* elevation, std::vector<float>* loss,
                     int& maxLossRow, int& minLossRow);
    void plotLossExtremes(float& minLoss, float& maxLoss);

    // ---- the runner's form ----
    bool isRunnerForm() const { return runnerForm_.has_value(); }
    // The runner's working directory; empty in the desktop's form.
    std::string projectDirectory() const { return isRunnerForm() ? runnerForm_->workDir : std::string(); }
    void setRunNumber(int number) { runNumber_ = number; }
    // The run's files are the runner's answer to its caller: they outlive the project.
    void keepRunFiles() { keepRunFiles_ = true; }
    // Run options only the runner reads (0 or empty when the file names none).
    float windErosion() const { return windErosion_; }
    int dailySoilWaterPlot() const { return dailySoilWaterPlot_; }
    int dailyVegetationPlot() const { return dailyVegetationPlot_; }
    int dailyLossPlot() const { return dailyLossPlot_; }
    // The model program named by a "Model" line; empty when none named one.
    const std::string& modelOption() const { return modelOption_; }
    // The crops of the runner's management files, each once, in the order they
    // were first numbered; a later generation adds only crops not seen before.
    void addCalibrationCrop(const CropRecord& crop) override;
    const std::vector<CalibrationCropOffer>& calibrationCrops() const { return calibrationCrops_; }
    // The last management file's second pass found no "p%d_1.man" to copy (the
    // runner's forms print "File not found: " and runhost ends with -1).
    bool managementTemporaryFileMissing() const { return managementTemporaryMissing_; }
    // ---- end of the runner's form ----

    // ---- watershed element support (declared here, built with the watershed) ----
    // ---- end of watershed element support ----

    // What the management-file generation sees.
    std::string managementSectionName(int section) const override;
    rotation& managementSectionRotation(int section) override;
    rotation& ofeRotation(int ofe) override;
    int getRunNumber() const override { return runNumber_; }
    int getSimulationYears() const override { return simulationYears_; }

private:
    friend class ProjectReader;
    friend class RunnerProjectReader;
    int splitBreak(BreakList& list, float x, bool soilList);
    std::unique_ptr<ProfileBreak> removeBreak(BreakList& list, int i);
    void removeRunFiles() const;
    std::string outputName(const char* kind, bool absolute) const;
    std::string runName(const char* suffix, bool absolute) const;
    [[nodiscard]] bool writeBatch(const std::string& batchPath, const std::optional<std::string>& pivot, bool withLog);

    int referenceCount_ = 1;
    int runNumber_;
    int managementError_ = 0;
    int units_ = 0;
    std::string name_;
    std::string path_;
    std::string saveFailure_;
    int irrigationCode_ = 0;
    std::string profilePath_;
    std::string climatePath_;
    std::vector<std::string> comments_;
    float length_ = 0;
    BreakList soils_;
    BreakList managements_;
    std::vector<OfeEntry> ofes_;
    int runOptionsVersion_ = 1;
    std::optional<std::string> icFileName_;
    std::optional<std::string> icFileNameExpanded_;
    int soilLossOutputType_ = 1;
    bool smallEventBypass_ = true;
    std::array<bool, kProjectOutputCount> outputs_{};
    bool contouring2012_ = false;
    int landuse_ = 1;
    int simulationYears_ = 1;
    int climateMode_ = simulation_mode::kContinuous;
    int readErrors_ = 0;
    bool inlineProfile_ = false;
    std::unique_ptr<slope> profile_;
    std::unique_ptr<climate> climate_;
    bool valid_ = false;
    HillslopeResults results_;
    std::optional<RunnerProjectForm> runnerForm_;
    bool keepRunFiles_ = false;
    float windErosion_ = 0;
    int dailySoilWaterPlot_ = 0;
    int dailyVegetationPlot_ = 0;
    int dailyLossPlot_ = 0;
    std::string modelOption_;
    std::vector<CalibrationCropOffer> calibrationCrops_;
    bool managementTemporaryMissing_ = false;
    // The last management file's generation told the user its own fault.
    bool managementFaultReported_ = false;
};

// Soil loss in metric units, or converted for an English display: type 1
// kg/m2 to t/ac, type 2 the same for a tenth of the value, type 0 metres to feet.
float convertSoilLossUnits(float x, bool metric, int type);
