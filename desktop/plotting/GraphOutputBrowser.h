#pragma once
// What the graphics-output window does, without the window: the graphics files
// of the session's runs (up to 10), four graph slots that each remember their
// file, variables, element (OFE) and style, the variables offered for the
// current slot's file, and the chart a Display shows in a gnuplot window.
// The window shows this state in its controls and passes the user's choices in.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/plotting/GraphWindow.h"
#include "engine/projects/hillslope/GraphDataFile.h"

struct GraphSlot {
    bool displayed = false;
    int xRow = 0, yRow = 0, y2Row = 0;                 // selected rows of the x, y and y' lists
    int xVariable = 0, yVariable = 0, y2Variable = 0;  // variable behind the row; y' -1 = none
    int fileIndex = 0;
    int ofe = 1;
    int styleRow = 0;  // Line, Scatter, Bar, Area
    std::unique_ptr<GraphWindow> chart;  // made at the first Display
    std::unique_ptr<GraphDataFile> graphicsFile;
};

class GraphOutputBrowser {
public:
    static constexpr int kMaxFiles = 10;
    static constexpr int kSlotCount = 4;
    static constexpr std::array<const char*, 4> kStyleNames{"Line", "Scatter", "Bar", "Area"};
    static constexpr const char* kNoDataCaption = "No graphics data";
    static constexpr const char* kNoDataText = "No graphics output generated from model";

    struct Variable {
        std::string name;
        int index;  // hillslope variables first, then element variables numbered after them
    };
    // Whether a variable (by its index) is offered; by default the configuration's graphics options.
    using OptionTest = std::function<bool(int)>;

    explicit GraphOutputBrowser(OptionTest isOptionOn = {});

    // Lists a run's graphics file under its project's name; a second run of a
    // listed project charts its new output in every graph that shows it.
    void addGraphicsFile(const std::string& projectPath, const std::string& graphPath, bool graphics);
    void selectGraph(int slot);
    void selectFile(int fileIndex);
    void selectX(int row);
    void selectY(int row);
    void selectY2(int row);  // row 0 is "None"
    void selectStyle(int row);
    // Taken when it lies within 1 .. ofeCount().
    void setOfe(int ofe);
    // Shows the current graph in a new gnuplot window, or the "No graphics data" box.
    void display();
    // Exit: every slot and its graphics file goes.
    void clear();

    int fileCount() const { return static_cast<int>(files_.size()); }
    const std::string& fileName(int i) const { return files_.at(static_cast<std::size_t>(i)).name; }
    const std::string& filePath(int i) const { return files_.at(static_cast<std::size_t>(i)).path; }
    int currentSlot() const { return current_; }
    const GraphSlot& slot(int i) const { return slots_.at(static_cast<std::size_t>(i)); }
    bool dataLoaded() const { return loaded_; }
    // The variables of the current file in list order (empty without data).
    const std::vector<Variable>& variables() const { return variables_; }
    // OFEs of the current file; 1 without data.
    int ofeCount() const;
    // Why the current file was not taken; empty when it was (or there is none).
    const std::string& problem() const { return problem_; }

private:
    struct ListedFile {
        std::string name, path;
    };
    GraphSlot& current() { return slots_[static_cast<std::size_t>(current_)]; }
    void loadCurrentFile();
    void takeDefaults(GraphSlot& s);
    void rerun(int fileIndex);
    bool show(GraphSlot& s);
    static void showNoDataBox(const std::string& problem);
    int variableAt(int row) const;
    const std::string& nameAt(int row) const;
    int y2VariableAt(int row) const;

    OptionTest isOptionOn_;
    std::vector<ListedFile> files_;
    std::array<GraphSlot, kSlotCount> slots_;
    int current_ = 0;
    bool loaded_ = false;
    std::vector<Variable> variables_;
    std::string problem_;
};
