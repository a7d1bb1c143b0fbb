#pragma once
// A watershed project: channels, impoundments and hillslopes joined into a
// drainage tree of network nodes and drawn on a map, with a climate, run
// options, map settings and center pivots. Read from and written to the
// watershed project file (".prw"); each hillslope's project is unpacked into
// the watershed's working folder, which holds nothing once the project is gone.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/projects/watershed/CenterPivot.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/OutletResult.h"
#include "engine/projects/watershed/WatershedRunResult.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "engine/projects/watershed/WsImpoundment.h"

class climate;

// The RunOptions block.
struct WatershedRunOptions {
    int soilLossOutputType = 0;
    bool crop = false;
    bool event = false;
    bool finalSummary = false;
    bool graph = false;
    bool plot = false;
    bool soil = false;
    bool initialConditions = false;
    bool waterBalance = false;
    bool winter = false;
    bool yield = false;
    bool impoundment = false;
    int simulationYears = 0;
    float lenWidthRatio = 0;
    int calcMethod = 1;  // runoff peak calculation method
    int chanOutputType = 0;
    int chanTimeStep = 10;    // channel routing time step, minutes
    double chanBaseCoef = 0;  // unit-area baseflow coefficient, m3/s/m2
    int chanErodFlag = 0;     // adjust the channel erodibility

    bool operator==(const WatershedRunOptions&) const = default;
};

class ProjectNet {
public:
    // Element numbers index tables of 1000 entries.
    static constexpr int kMaxElementNumber = 999;
    static constexpr size_t kMaxPivots = 100;
    static constexpr size_t kMaxComments = 5;
    static constexpr size_t kMaxNameLength = 63;
    // Outlet values of the watershed summary, codes 13 to 19.
    static constexpr int kFirstOutletCode = outlet_result::kFirst;
    static constexpr int kOutletValueCount = outlet_result::kCount;

    // Reads the watershed project file; a file that cannot be opened leaves an
    // empty project. Missing files chosen while reading are remembered for the
    // read (gFileNameMap).
    explicit ProjectNet(const std::string& path);
    // Frees the elements, then removes every file of the working folder.
    ~ProjectNet();
    ProjectNet(const ProjectNet&) = delete;
    ProjectNet& operator=(const ProjectNet&) = delete;

    int runNumber() const { return runNumber_; }
    // The run-number counter of watershed projects, for tests of numbering.
    static int nextRunNumber();
    // Errors counted while reading; reading stopped at the first.
    int readErrorCount() const { return readErrors_; }
    // The file was opened and read without a counted error.
    bool isLoaded() const { return opened_ && readErrors_ == 0; }
    // Everything the file held was read, so a save writes it all back. A file
    // that exists but could not be opened, or whose reading stopped early or
    // passed over a part, is not read whole and is never written over;
    // unreadReason() says why. A project with no file is whole.
    bool isReadWhole() const { return unread_.empty(); }
    const std::string& unreadReason() const { return unread_; }
    // Any element, network node or pivot was read or added.
    bool holdsElements() const;

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    // <watersheds>/<base name of the file>, or that name with "_2", "_3" ...
    // while another open watershed of this process holds it.
    const std::string& workingFolder() const { return workingFolder_; }

    int units() const { return units_; }
    bool isMetric() const { return units_ == 1; }
    void setMetric() { units_ = 1; }
    void setEnglish() { units_ = 0; }

    // Map settings.
    int mapWidth() const { return width_; }
    int mapHeight() const { return height_; }
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    float scale() const { return scale_; }
    void setScale(float metresPerPixel) { scale_ = metresPerPixel; }
    float orientation() const { return orientation_; }
    // Also turns every channel profile's aspect.
    void setOrientation(float degrees);
    const std::optional<std::string>& backgroundImagePath() const { return imagePath_; }
    unsigned backgroundColour() const { return colour_; }
    void setImageFile(std::string_view path) { imagePath_ = std::string(path); }
    void clearImage(unsigned colour);

    climate* getClimate() const { return climate_.get(); }
    const std::string& climateFileName() const { return climatePath_; }
    void setClimateFile(const std::string& path);

    // The comment lines one after another, each line end as CR LF.
    std::string getComments() const;
    // Keeps at most five lines, each cut after its first line end.
    void setComments(const std::vector<std::string>& lines);
    const std::vector<std::string>& comments() const { return comments_; }

    // True when the file opens for reading; otherwise errorText() says which.
    bool mustExist(const std::string& path);
    const std::string& errorText() const { return errorText_; }

    WatershedRunOptions& runOptions() { return options_; }
    const WatershedRunOptions& runOptions() const { return options_; }
    int simulationYears() const { return options_.simulationYears; }
    int calcMethod() const { return options_.calcMethod; }
    int chanOutputType() const { return options_.chanOutputType; }
    int chanTimeStep() const { return options_.chanTimeStep; }
    double chanBaseCoef() const { return options_.chanBaseCoef; }
    bool wantsWaterBalanceOutput() const { return options_.waterBalance; }
    bool wantsGraphOutput() const { return options_.graph; }
    // The run answer file says there is no watershed irrigation input.
    int watershedIrrigationFlag() const { return 0; }
    int maxChannels() const { return maxChannels_; }

    // ---- elements ----
    const std::vector<std::unique_ptr<WsChannel>>& channels() const { return channels_; }
    const std::vector<std::unique_ptr<WsImpoundment>>& impoundments() const { return impoundments_; }
    const std::vector<std::unique_ptr<WsHillslope>>& hillslopes() const { return hillslopes_; }
    int channelCount() const { return static_cast<int>(channels_.size()); }
    int impoundmentCount() const { return static_cast<int>(impoundments_.size()); }
    int hillslopeCount() const { return static_cast<int>(hillslopes_.size()); }
    WsChannel* firstChannel() const { return channels_.empty() ? nullptr : channels_.front().get(); }
    WsChannel* lastChannel() const { return channels_.empty() ? nullptr : channels_.back().get(); }
    WsImpoundment* firstImpoundment() const { return impoundments_.empty() ? nullptr : impoundments_.front().get(); }
    WsImpoundment* lastImpoundment() const { return impoundments_.empty() ? nullptr : impoundments_.back().get(); }
    WsHillslope* firstHillslope() const { return hillslopes_.empty() ? nullptr : hillslopes_.front().get(); }
    WsHillslope* lastHillslope() const { return hillslopes_.empty() ? nullptr : hillslopes_.back().get(); }

    // New elements drawn on the map, named with the next free number; false
    // when the element numbers are used up.
    bool addChannel(float x1, float y1, float x2, float y2, std::string_view definition, std::string_view soil,
                    std::string_view profileFile, float width);
    bool addImpoundment(float x1, float y1, float x2, float y2);
    // channelDirection in radians; side 3 lays the hillslope at the channel's top.
    bool addHillslope(std::string_view file, float x1, float y1, float x2, float y2, float channelDirection, int side);
    // Appends an element as read or drawn; false (nothing appended) when its
    // number lies outside 1 to kMaxElementNumber or its list is full.
    bool insertChannel(std::string_view name, float headX, float headY, float tailX, float tailY, float direction,
                       std::string_view definition, std::string_view soil, std::string_view management,
                       std::string_view profileFile, bool outlet, float length, float width);
    bool insertImpoundment(std::string_view name, float headX, float headY, float tailX, float tailY, float height,
                           float base, float direction, std::string_view definition);
    bool insertHillslope(std::string_view name, std::string_view file, float headX, float headY, float direction,
                         float angle, float base, float height, int onWatershed,
                         std::span<const PolygonPoint> polygon = {});
    // Unlink, forget and destroy; the elements numbered above it move down one,
    // with their network names. A hillslope's project file is deleted.
    void removeChannel(WsChannel* channel);
    void removeImpoundment(WsImpoundment* impoundment);
    void removeHillslope(WsHillslope* hillslope);
    WsChannel* findChannel(std::string_view name) const;
    WsImpoundment* findImpoundment(std::string_view name) const;
    WsHillslope* findHillslope(std::string_view name) const;
    WsChannel* channelBySequence(int k) const;
    WsImpoundment* impoundmentBySequence(int k) const;

    // Model element numbers of the last structure input; 0 when not in the tree.
    int channelElementNumber(int n) const;
    int impoundmentElementNumber(int n) const;
    void setChannelElementNumber(int n, int element);
    void setImpoundmentElementNumber(int n, int element);
    void clearElementNumbers();
    // Numbers below the largest one in use that no element of the kind has.
    const std::vector<int>& freeChannelNumbers() const { return freeChannels_; }
    const std::vector<int>& freeImpoundmentNumbers() const { return freeImpoundments_; }
    const std::vector<int>& freeHillslopeNumbers() const { return freeHillslopes_; }

    // ---- network ----
    NetworkNode* firstNetworkNode() const { return nodes_.empty() ? nullptr : nodes_.front().get(); }
    // The tail of the list: the outlet.
    NetworkNode* lastNetworkNode() const { return nodes_.empty() ? nullptr : nodes_.back().get(); }
    int networkNodeCount() const { return static_cast<int>(nodes_.size()); }
    // Appends a node for the element with its nine slots ("0" for none).
    bool setNetworkLine(std::string_view element, std::string_view h1, std::string_view h2, std::string_view h3,
                        std::string_view c1, std::string_view c2, std::string_view c3, std::string_view i1,
                        std::string_view i2, std::string_view i3);
    bool addEmptyNetworkLine(std::string_view element);
    // A node with empty slots at the head of the list.
    NetworkNode* addNetworkNode(std::string_view element, int kind);
    NetworkNode* findNetworkNode(std::string_view element) const;
    void removeNetworkNode(NetworkNode* node);
    // Links the tree upwards from the tail of the list, which becomes the root.
    bool linkNetwork();
    NetworkNode* rootNode() const { return root_; }
    void setRootNode(NetworkNode* node) { root_ = node; }
    void setOutletNode(NetworkNode* node) { root_ = node; }
    // The nodes of the tree in post-order from the root: every node after the
    // nodes upstream of it.
    std::vector<NetworkNode*> treeNodes() const;
    // The check before a run, on the root: the channel count, a node without
    // inputs, and every channel and impoundment in the tree with its
    // definition record. networkErrorText() says what failed.
    bool checkNetworkNode(NetworkNode* node);
    std::string networkErrorText() const;
    NetworkNode* errorNode() const { return errorNode_; }
    void clearNetworkError();
    // Which hillslope (impoundment) slots of the head node are filled: 0 none,
    // 1 to 3 only that one, 4 the first two, 5 first and third, 6 last two, 7 all.
    int firstNodeHillslopeCode() const;
    int firstNodeImpoundmentCode() const;

    // ---- center pivots ----
    const std::vector<std::unique_ptr<CenterPivot>>& pivots() const { return pivots_; }
    int pivotCount() const { return static_cast<int>(pivots_.size()); }
    // A new pivot at the end of the list; null when the list holds kMaxPivots.
    CenterPivot* addPivot();
    // The pivots after it take the indexes down one.
    void removePivot(CenterPivot* pivot);
    CenterPivot* firstPivot();
    CenterPivot* nextPivot();
    // The first pivot whose circle holds the point, or null.
    CenterPivot* pivotCovering(float x, float y) const;

    // ---- results ----
    // The outlet value of a code 13 to 19 (outlet_result::Code) as the model wrote it (metric); 0 for others.
    float outletValue(int code) const;
    void setOutletValue(int code, float value);
    void soilLossExtremes(float& largest, float& smallest) const;
    float maxHillslopeValue(int code, bool metric) const;
    bool maxElementSize(int kind, float& out) const;
    // Runs every hillslope that is not run with the watershed on its own;
    // HillslopeFailed at the first that fails (the walk stops there).
    WatershedRunResult runHillslopesAlone();

    // ---- file ----
    // False when the file could not be written, or is the one a project not
    // read whole came from; saveFailure() then says why.
    [[nodiscard]] bool save();
    // The project takes the new path only once the file is written there.
    [[nodiscard]] bool saveAs(const std::string& path);
    const std::string& saveFailure() const { return saveFailure_; }
    // After Save As: the hillslope projects move to the working folder of the new name.
    void renameHillslopeFiles(const std::string& newPath);
    // The archive exportZip writes: the watershed file with the extension ".zip".
    std::string archivePath() const;
    [[nodiscard]] bool exportZip(bool withClimate) const;

    // ---- watershed run support: model inputs, run answer file, run, summary ----
    // The two run types: 2 the whole watershed ("pwa%d" files), 3 the "pwb%d" files.
    static constexpr int kWatershedRun = 2;
    static constexpr int kPassFileRun = 3;

    // Names of the run's model files: absolute (in the runs or the output
    // folder) or as the model sees them from the runs folder, where it runs.
    std::string passFileName(bool absolute) const { return outputFile("pass_pw", ".txt", absolute); }
    std::string warmFileName(bool absolute) const { return outputFile("warm_pw", ".txt", absolute); }
    std::string waterBalanceFileName(bool absolute) const { return outputFile("wat_pw", ".txt", absolute); }
    std::string cropFileName(bool absolute) const { return outputFile("crop_pw", ".txt", absolute); }
    std::string soilOutputFileName(bool absolute) const { return outputFile("soil_pw", ".txt", absolute); }
    std::string plotFileName(bool absolute) const { return outputFile("plot_pw", ".txt", absolute); }
    std::string graphFileName(bool absolute) const { return outputFile("grph_pw", ".txt", absolute); }
    std::string eventFileName(bool absolute) const { return outputFile("ebe_pw", ".txt", absolute); }
    std::string summaryFileName(bool absolute) const { return outputFile("sum_pw", ".txt", absolute); }
    std::string finalSummaryFileName(bool absolute) const { return summaryFileName(absolute); }
    std::string winterFileName(bool absolute) const { return outputFile("win_pw", ".txt", absolute); }
    std::string yieldFileName(bool absolute) const { return outputFile("yld_pw", ".txt", absolute); }
    std::string impoundmentFileName(bool absolute) const { return outputFile("imp_pw", ".txt", absolute); }
    // The main watershed output, which the summary reader reads.
    std::string lossFileName(bool absolute) const { return outputFile("loss_pw", ".txt", absolute); }
    std::string runClimateFileName(bool absolute) const { return runFile("pw", ".cli", absolute); }
    std::string runManagementFileName(bool absolute) const { return runFile("pw", ".man", absolute); }
    std::string runFileName(int runType, bool absolute) const {
        return runFile(runType == kWatershedRun ? "pwa" : "pwb", ".run", absolute);
    }
    std::string runSlopeFileName(bool absolute) const { return runFile("pw", ".slp", absolute); }
    std::string runSoilFileName(bool absolute) const { return runFile("pw", ".sol", absolute); }
    std::string runIrrigationFileName(bool absolute) const { return runFile("pw", "a.irr", absolute); }
    std::string runErrFileName(int runType, bool absolute) const {
        return runFile(runType == kWatershedRun ? "pwa" : "pwb", ".err", absolute);
    }
    std::string structureFileName(bool absolute) const { return runFile("pw", ".str", absolute); }
    std::string channelFileName(bool absolute) const { return runFile("pw", ".chn", absolute); }
    std::string impoundmentInputFileName(bool absolute) const { return runFile("pw", ".imp", absolute); }
    static std::string channelWaterBalanceFileName(bool absolute) { return runDirPrefix(absolute) + "chanwb.out"; }
    static std::string channelOutputFileName(bool absolute) { return runDirPrefix(absolute) + "chan.out"; }
    static std::string channelRoutingInputFileName(bool absolute) { return runDirPrefix(absolute) + "chan.inp"; }
    // "%s_pass.txt" of the i-th hillslope of the list (from 0), which its run
    // leaves in the runs folder; empty past the end of the list.
    std::string hillslopePassFileName(int i) const;
    static std::string runDirPrefix(bool absolute);
    static std::string outputDirPrefix(bool absolute);

    // The model inputs, each by its full path in the runs folder. False when
    // one could not be made; the reason has been shown.
    [[nodiscard]] bool writeStructureFile();
    [[nodiscard]] bool writeChannelFile();
    [[nodiscard]] bool writeImpoundmentFile();
    // "pw%d.man" from the channels' managements, through a temporary hillslope
    // project whose elements are the channels; the short form without channels.
    [[nodiscard]] bool writeChannelManagement();
    [[nodiscard]] bool writeSlopeFile();
    [[nodiscard]] bool copyClimateFile();
    [[nodiscard]] bool writeSoilFile();
    // Removes the inputs of an earlier run, then writes them all in the
    // model's order; false at the first that could not be made.
    [[nodiscard]] bool writeModelInputs();
    // The channels and impoundments of the tree in the model's element order
    // (as the last structure input numbered them).
    std::vector<WsChannel*> channelsInElementOrder() const;
    std::vector<WsImpoundment*> impoundmentsInElementOrder() const;
    // Those the channel and impoundment inputs list: in the runner's form the
    // walk goes over the runner's tables and tells a search through a full one.
    std::vector<WsChannel*> channelsInInputOrder() const;
    std::vector<WsImpoundment*> impoundmentsInInputOrder() const;

    // The run answer file of the run type, with the marker "trov_ch.txt" of the
    // channel erodibility flag; the outputs of an earlier run are removed first.
    [[nodiscard]] bool writeRunFile(int runType, int years);
    // The batch file of the model run: one /bin/sh line feeding the run answer
    // file of the run type to the model and its console to the log.
    [[nodiscard]] bool writeBatchFile(const std::string& batchPath, int runType) const;
    bool needsLongRunModel() const { return true; }
    // Runs the model through the installed runner; true when its console log
    // shows the completion line.
    bool runWatershedModel(int runType, int years);
    // Completed, HillslopeFailed or NotCompleted (never Stopped).
    WatershedRunResult runTotalWatershed(int years);
    // Refused (HillslopeFailed) unless the hillslope outputs in the runs folder are this watershed's own.
    WatershedRunResult runChannelsOnly(int years);
    // Says so, and true, when Channels Only would use hillslope outputs not this watershed's.
    bool refusesChannelsOnly() const;

    // Reads the main output into the outlet values and the elements; a file
    // that cannot be opened changes nothing.
    void readWatershedSummary();
    void readWatershedSummary(const std::string& path);
    // The outlet value of a code 13 to 19 (outlet_result::Code), converted for
    // an English display when not metric; 0 for other codes.
    float summaryValue(int code, bool metric) const;
    // Every result of the outlet and the elements back to 0.
    void clearResults();
    // The years the run of the current results simulated (fewer than asked on a short
    // climate); 0 without results.
    int yearsRun() const { return yearsRun_; }
    // ---- end of watershed run support ----

private:
    friend class WatershedReader;
    // The elements' next links follow their list.
    template <class T>
    static void relink(std::vector<std::unique_ptr<T>>& list) {
        for (size_t i = 0; i < list.size(); ++i) list[i]->next_ = i + 1 < list.size() ? list[i + 1].get() : nullptr;
    }
    // The same after an element was added at the end: only the one before it
    // changes, so reading many elements never relinks the list for each one.
    template <class T>
    static void linkLast(std::vector<std::unique_ptr<T>>& list) {
        if (list.empty()) return;
        list.back()->next_ = nullptr;
        if (list.size() > 1) list[list.size() - 2]->next_ = list.back().get();
    }
    // The desktop's channel profile: through the scratch "temporary.slp".
    static void loadChannelProfile(WsChannel& c, std::string_view profileFile, float length);
    template <class T>
    void removeElement(std::vector<std::unique_ptr<T>>& list, T* element, int kind);
    void collectFreeNumbers();
    static int nextNumber(std::vector<int>& free, int count);
    void linkNode(NetworkNode* node, NetworkNode* downstream, std::vector<const NetworkNode*>& linked);
    bool checkNode(NetworkNode* node, std::vector<const NetworkNode*>& visited);
    bool checkWholeNetwork(NetworkNode* root);
    static std::vector<NetworkNode*> treeFrom(NetworkNode* root);
    void renameNodes(int kind, int removedNumber);
    void forgetNode(const NetworkNode* node);
    void writeFile(std::ostream& out) const;
    [[nodiscard]] bool writeTo(const std::string& path);
    // The first reason a read was not whole is the one kept.
    void markUnread(std::string reason) {
        if (unread_.empty()) unread_ = std::move(reason);
    }
    // ---- watershed run support ----
    // <prefix of the folder><stem><run number><suffix>
    std::string runFile(std::string_view stem, std::string_view suffix, bool absolute) const;
    std::string outputFile(std::string_view stem, std::string_view suffix, bool absolute) const;
    void removeOldInputs() const;
    bool startRun();
    WatershedRunResult runWatershedStage(int years);
    static std::string hillslopeOutputsMarkerName();
    std::string hillslopeOutputsMarkerText() const;
    // The last full run that left hillslope outputs in the runs folder was this
    // watershed's, with the hillslopes it has now.
    bool hasOwnHillslopeOutputs() const;
    // A run file written whole; false (reported) when it could not be.
    [[nodiscard]] static bool writeRunText(const std::string& path, std::string_view text);
    static bool inputFailed(const std::string& path);
    static void removeRunFile(const std::string& path);
    // ---- end of watershed run support ----

    int runNumber_;
    std::vector<int> freeHillslopes_;
    std::vector<int> freeImpoundments_;
    std::vector<int> freeChannels_;
    int readErrors_ = 0;
    bool opened_ = false;
    std::string unread_;
    std::string saveFailure_;
    int versionMajor_ = 0;
    int versionMinor_ = 0;
    int units_ = 0;
    std::string name_;
    std::string path_;
    std::string workingFolder_;
    bool ownsWorkingFolder_ = true;  // claimed here and cleared at the end
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1.0f;
    NetworkNode* errorNode_ = nullptr;
    std::string networkError_;
    std::string climatePath_;
    std::string errorText_;
    std::vector<std::string> comments_;
    float orientation_ = 0;
    std::unique_ptr<climate> climate_;
    std::vector<std::unique_ptr<WsChannel>> channels_;
    std::vector<std::unique_ptr<WsImpoundment>> impoundments_;
    std::vector<std::unique_ptr<WsHillslope>> hillslopes_;
    std::vector<std::unique_ptr<NetworkNode>> nodes_;
    NetworkNode* root_ = nullptr;
    std::optional<std::string> imagePath_;
    unsigned colour_ = 0;
    WatershedRunOptions options_;
    std::array<int, kMaxElementNumber + 1> channelElementNumbers_{};
    std::array<int, kMaxElementNumber + 1> impoundmentElementNumbers_{};
    std::array<float, kOutletValueCount> outletValues_{};
    int yearsRun_ = 0;
    size_t pivotCursor_ = 0;
    std::vector<std::unique_ptr<CenterPivot>> pivots_;
    int maxChannels_ = 75;
};
