#pragma once
// The model's graphics output of a hillslope run ("grph_%d.txt"): a header that
// names the hillslope and the element (OFE) variables, then one fixed-column
// line per day and element with right-aligned numbers. Charts select up to 20
// variables of one element and get one value per simulated day for each.
//
// Header lines: comments ('#' or empty), names ("{name}") and keyword lines
// whose second word is the keyword: "TrovVersion", "NumYears <n>",
// "NumOFEs <n>", "HillVarNames[<n>]" or "OFEVarNames <n>", each list of names
// following its keyword.

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class GraphDataFile {
public:
    static constexpr int kMaxHillVariables = 15;
    static constexpr int kMaxOfeVariables = 120;
    static constexpr int kMaxColumns = 120;
    static constexpr int kMaxSelected = 20;
    static constexpr std::size_t kMaxNameLength = 79;

    // Opens the file, keeps it open for the object's life, and reads the header.
    explicit GraphDataFile(const std::string& path);

    bool isOpen() const { return file_ != nullptr; }
    int ofeCount() const { return elementCount_; }
    int years() const { return years_; }
    int hillVariableCount() const { return static_cast<int>(hillNames_.size()); }
    int ofeVariableCount() const { return static_cast<int>(ofeNames_.size()); }
    // Nothing outside 0 .. count - 1.
    std::optional<std::string> hillVariableName(int i) const;
    std::optional<std::string> ofeVariableName(int i) const;

    // Empties the selection; series already made are kept for the next one.
    void clearSelection() { selectedCount_ = 0; }
    // A column of the combined list (hillslope variables first, then element
    // variables) for an element from 1; at most 20 slots, further ones are ignored.
    void selectVariable(int column, int ofe);
    // One pass over the data: every selected slot gets the values of its column
    // for the element of the first slot, one per day. Days the file does not
    // reach, and columns it does not have, give 0.
    void readSelected();
    // The series of a selection slot; empty before readSelected or for another slot.
    std::span<const float> values(int slot) const;
    int valueCount() const { return days_; }

private:
    struct Slot {
        int column = 0;
        int ofe = 0;
    };
    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    void readHeader();
    void computeColumnEnds(std::string_view line);
    float columnValue(std::string_view line, int column) const;

    std::unique_ptr<std::FILE, CloseFile> file_;
    std::string path_;
    std::vector<std::string> hillNames_;
    std::vector<std::string> ofeNames_;
    int years_ = 0;
    int days_ = 0;
    int elementCount_ = 0;
    long dataStart_ = 0;

    std::array<Slot, kMaxSelected> slots_{};
    int selectedCount_ = 0;
    std::array<std::vector<float>, kMaxSelected> series_;

    std::vector<std::size_t> columnEnds_;  // last character of each column of the first data line
    bool columnEndsPending_ = true;
};
