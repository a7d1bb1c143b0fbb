#pragma once
// A hillslope's element summary output "ofe_%d.txt": after two header lines,
// one line per event and overland flow element (OFE) of four integers (the
// element number first) and twenty numbers, the variables 0 to 19. Chosen
// variables are handed out as one series per element, one value per event.

#include <array>
#include <span>
#include <string>
#include <vector>

class OfeSummaryFile {
public:
    static constexpr int kVariables = 20;
    static constexpr int kMaxElements = 10;
    static constexpr int kMaxSelected = 19;

    // Counts the data lines and the elements of the first event.
    explicit OfeSummaryFile(const std::string& path);

    bool isOpen() const { return opened_; }
    int ofeCount() const { return ofeCount_; }
    int rowsPerOfe() const { return ofeCount_ > 0 ? lineCount_ / ofeCount_ : 0; }

    // Adds a variable (0 to 19) to the selection with a zeroed series per
    // element; at most 19 are selected, further ones are ignored.
    void selectVariable(int variable);
    // Reads the file again and fills the series of the selected variables.
    // A line marked "***" by the model is reported once, naming the last one.
    void readSelected();
    // The series of a variable for element 1 to 10; empty when not selected or
    // for another element number.
    std::span<const float> values(int variable, int ofe) const;
    void clearSelection();

private:
    std::string path_;
    int lineCount_ = 0;
    int ofeCount_ = 0;
    bool opened_ = false;
    std::vector<int> selected_;
    // values_[variable][element - 1]
    std::array<std::array<std::vector<float>, kMaxElements>, kVariables> values_;
};
