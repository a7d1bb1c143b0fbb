#pragma once
// Reads a state's outline records from "states.bin" and its county records
// from "counties_n.bin" at the offsets of its index line. A file that does not
// hold what the index points at (records missing, cut short, points off the
// earth, a line where a record should start) is damaged: a box names the file
// and why, and the reading fails, so that no half map is shown as whole.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "stapick/CMapUSState.h"

namespace stapick {
// A box about the map files: a plain note without the error icon (only the
// station list's box carries that icon).
void mapFileBox(const std::string& caption, const std::string& text);
}  // namespace stapick

class MapRecordReader {
public:
    // The two files are open (the caller has told when they are not).
    MapRecordReader(std::string statesPath, std::ifstream& states, std::string countiesPath, std::ifstream& counties,
                    const stapick::MapScale* view);

    bool outlines(CMapUSState& state, long offset);
    bool counties(CMapUSState& state, long offset);

private:
    struct File {
        std::string path;
        std::ifstream& in;
        std::uintmax_t size;
        long long lineAt = 0;  // where the last line read starts
    };
    enum class Points { Ok, Short, OffTheEarth };
    Points readPoints(File& file, long count, std::vector<float>& out) const;
    // The header line of the next record; false at the end of the file or at an empty line.
    static bool nextLine(File& file, std::string& line);
    static bool damaged(const File& file, const std::string& why);
    static bool pointsDamaged(const File& file, Points fault, const std::string& record, long count);

    File states_;
    File counties_;
    const stapick::MapScale* view_;
};
