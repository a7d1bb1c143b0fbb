/*
 * Reads a per-element model output in two passes. The constructor goes through the file once to
 * count its lines and elements, which fixes the length of a series. selectVariable() then lays out
 * zeroed series, and readSelected() reads the file again to fill them, so variables must be
 * selected first. values() hands out views into the series held here.
 */
#include "engine/projects/hillslope/OfeSummaryFile.h"

#include <algorithm>
#include <new>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/InputText.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr int kOfeSummaryFileHeaderLines = 2;

bool skipHeader(trov::LineReader& in) {
    std::string line;
    for (int i = 0; i < kOfeSummaryFileHeaderLines; ++i)
        if (!in.next(line)) return false;
    return true;
}

// Four integers and twenty numbers; the element number is the first integer.
bool readDataLine(std::string_view line, int& element, std::array<float, OfeSummaryFile::kVariables>& v) {
    TextScanner in(line);
    const auto first = in.readInt();
    if (!first) return false;
    for (int i = 0; i < 3; ++i)
        if (!in.readInt()) return false;
    for (float& value : v) {
        const auto number = in.readFloat();
        if (!number) return false;
        value = *number;
    }
    // Set once the whole line has been read, so a bad line leaves the caller's element alone,
    // though v may already hold some of its numbers.
    element = *first;
    return true;
}

}  // namespace

OfeSummaryFile::OfeSummaryFile(const std::string& path) : path_(input_text::locateFile(path)) {
    trov::LineReader in(path_);
    if (!in.isOpen()) return;
    std::string line;
    if (skipHeader(in)) {
        // The element count is the last element number of the first event: it
        // is found once an element number no longer rises.
        bool counting = true;
        while (in.next(line)) {
            ++lineCount_;
            if (!counting) continue;
            if (const auto element = scanInt(line)) {
                // Element numbers 1, 2, 3, 1 give a count of 3: the second 1 is not above 3 and
                // ends the counting, while lineCount_ goes on to the end of the file.
                if (*element > ofeCount_)
                    ofeCount_ = *element;
                else
                    counting = false;
            }
        }
    }
    opened_ = true;
}

void OfeSummaryFile::selectVariable(int variable) {
    if (variable < 0 || variable >= kVariables) return;
    if (static_cast<int>(selected_.size()) >= kMaxSelected) return;
    selected_.push_back(variable);
    const int elements = std::min(ofeCount_, kMaxElements);
    for (int e = 0; e < elements; ++e) {
        try {
            // With 12 data lines and 3 elements, each series gets 12 / 3 = 4 values. An event
            // without a readable line for the element keeps its 0.
            values_[variable][e].assign(static_cast<std::size_t>(rowsPerOfe()), 0.0f);
        } catch (const std::bad_alloc&) {
            trov::showErrorBox("Error", "Error Allocating Memory");
        }
    }
}

void OfeSummaryFile::readSelected() {
    if (!opened_ || selected_.empty()) return;
    trov::LineReader in(path_);
    if (!in.isOpen() || !skipHeader(in)) return;
    std::string line;
    int row = -1;
    int lineNumber = 0;
    int markedLine = 0;
    std::array<float, kVariables> numbers{};
    while (in.next(line)) {
        ++lineNumber;
        if (line.find("***") != std::string::npos) markedLine = lineNumber;
        int element = 0;
        if (!readDataLine(line, element, numbers)) continue;
        // Element 1 opens a new event: the elements 1, 2, 1, 2 fall in rows 0, 0, 1, 1.
        if (element == 1) ++row;
        // Lines before the first element 1, elements the table does not hold and
        // rows past the series are left out.
        if (row < 0 || element < 1 || element > kMaxElements) continue;
        for (int v : selected_) {
            std::vector<float>& series = values_[v][element - 1];
            // This also passes over a series left empty because its allocation failed or its
            // element lies beyond the first event's count.
            if (static_cast<std::size_t>(row) < series.size()) series[static_cast<std::size_t>(row)] = numbers[v];
        }
    }
    if (markedLine > 0)
        trov::showErrorBox(
            "Error", trov::strprintf("The TROV OFE summary file has bad data (contains ***) on line %d.", markedLine));
}

std::span<const float> OfeSummaryFile::values(int variable, int ofe) const {
    if (variable < 0 || variable >= kVariables || ofe < 1 || ofe > kMaxElements) return {};
    // The view borrows the series: clearing the selection or selecting the same variable again
    // makes it stale.
    return values_[variable][ofe - 1];
}

void OfeSummaryFile::clearSelection() {
    selected_.clear();
    for (auto& perElement : values_)
        for (auto& series : perElement) {
            series.clear();
            series.shrink_to_fit();
        }
}
