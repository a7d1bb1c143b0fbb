#pragma once
// The result grids of the hillslope form: the summary over the drawing, made
// at once, and the soil and management sections below it, made when first
// asked for (with their sections, lengths and the last run's values). Sets
// them up, writes names, lengths and a run's values into them and empties
// those values again, for the window it is handed.

class HillslopeSegmentGrid;
class HillslopeSummaryGrid;
class SectionGridsWindow;

class HillslopeSectionGrids {
public:
    // Control numbers of the grids.
    enum Control {
        SummaryGrid = 1565,
        ManagementGrid = 1618,
        SoilGrid = 1619,
    };

    // Makes the summary grid, hidden until the form places it.
    explicit HillslopeSectionGrids(SectionGridsWindow& window);

    HillslopeSummaryGrid& summaryGrid() const { return *summary_; }
    HillslopeSegmentGrid& soilGrid();
    HillslopeSegmentGrid& managementGrid();
    bool sectionGridsMade() const { return soils_ != nullptr; }
    void makeSectionGrids();

    // The section grids are set up when made: until then only the summary is written.
    void setupSummaryGrid();
    void setupSoilGrid();
    void setupManagementGrid();
    void setSummaryTitles();
    void showResults();
    // Empties the values of a run in all three grids, the section grids made first.
    void clearRunValues();
    void fillSoilNames();
    void fillManagementNames();
    void refreshSegmentLengths();
    // The section grids' columns share their widths, once the form placed them.
    void fitColumns();

private:
    SectionGridsWindow& window_;
    HillslopeSummaryGrid* summary_ = nullptr;
    HillslopeSegmentGrid* soils_ = nullptr;
    HillslopeSegmentGrid* managements_ = nullptr;
};
