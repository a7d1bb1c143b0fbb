// Reading a slope file: header comments, the overland flow elements joined
// into one profile, and the optional segments the profile was built from.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/InputText.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr std::size_t kMaxLineLength = 4094;
constexpr const char* kReadCaption = "Slope file can't be read";
constexpr const char* kBadFormat = "Bad format in slope file";

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The text of a comment or author line after its tag. The writer puts one blank
// after the colon; dropping it here keeps the text stable over read and write.
std::string taggedText(std::string_view line, std::size_t tagLength) {
    std::string_view rest = line.substr(tagLength);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return std::string(rest);
}

}  // namespace

// The lines of one slope file, with the faults it reports.
class slope::FileReader {
    using Reader = input_text::BoundedLineReader;

public:
    explicit FileReader(const std::string& path) : in_(path, kMaxLineLength, Reader::LongLines::Stop), path_(path) {}
    FileReader(const std::string& path, std::string content)
        : in_(Reader::Text{std::move(content)}, kMaxLineLength, Reader::LongLines::Stop), path_(path) {}
    bool isOpen() const { return in_.isOpen(); }

    // The next line; false at the end of the file or at an over-long line (reported).
    bool next(std::string& line) {
        switch (in_.next(line)) {
            case Reader::Status::Line:
                return true;
            case Reader::Status::TooLong:
                trov::showErrorBox(kReadCaption, trov::strprintf("Line %d of %s is longer than %zu characters",
                                                                 in_.lineNumber(), path_.c_str(), kMaxLineLength));
                reported_ = true;
                return false;
            case Reader::Status::End:
                ended_ = true;
                break;
        }
        return false;
    }

    bool failed() const { return reported_; }
    // True once a read found the end of the file (not an over-long line).
    bool ended() const { return ended_; }

    // A fault: one box, unless the over-long line that caused it was reported already.
    bool fail(const char* text) {
        if (!reported_) trov::showErrorBox(kReadCaption, text);
        reported_ = true;
        return false;
    }

    // The next number of a points list, which may continue on the next lines;
    // commas and tabs separate like blanks.
    bool nextNumber(double& value) {
        for (;;) {
            while (pos_ < points_.size() && points_[pos_] == ' ') ++pos_;
            if (pos_ < points_.size()) {
                const char* start = points_.c_str() + pos_;
                char* end = nullptr;
                value = std::strtod(start, &end);
                if (end == start) return fail(kBadFormat);
                pos_ += static_cast<std::size_t>(end - start);
                return true;
            }
            if (!next(points_)) return fail(kBadFormat);
            startPointsLine();
        }
    }

    // Reads the points line of an element; an element without points may end the file.
    bool readPointsLine(int count) {
        if (next(points_)) {
            startPointsLine();
            return true;
        }
        return count == 0 && !reported_ ? true : fail(kBadFormat);
    }

private:
    void startPointsLine() {
        for (char& c : points_)
            if (c == ',' || c == '\t') c = ' ';
        pos_ = 0;
    }

    Reader in_;
    std::string path_;
    bool reported_ = false;
    bool ended_ = false;
    std::string points_;
    std::size_t pos_ = 0;
};

slope::slope(const std::string& path, std::string content) {
    const std::string named = trov::normalizeSeparators(path);
    if (!takePath(named)) return;
    FileReader in(named, std::move(content));
    readLines(in);
}

bool slope::takePath(const std::string& path) {
    if (!input_text::fitsField(path, kMaxPathLength)) {
        trov::showErrorBox(kReadCaption, trov::strprintf("The file name is longer than %zu characters: %s",
                                                         kMaxPathLength, path.c_str()));
        errorCount_ = 1;
        return false;
    }
    path_ = path;
    return true;
}

void slope::readFile(const std::string& path) {
    const std::string resolved = input_text::locateFile(path);
    if (!takePath(resolved)) return;
    FileReader in(resolved);
    if (!in.isOpen()) {
        errorCount_ = 1;
        return;
    }
    readLines(in);
}

void slope::readLines(FileReader& in) {
    auto readProfile = [&]() -> bool {
        std::string line;
        if (!in.next(line) || !in.next(line)) return in.fail(kBadFormat);  // version, then line 2
        while (!line.empty() && line.front() == '#') {
            if (!in.next(line)) return in.fail(kBadFormat);
            if (line.starts_with("# Comment:"))
                comment_ = taggedText(line, 10);
            else if (line.starts_with("#  Author:"))
                author_ = taggedText(line, 10);
        }
        int elements = 0;
        if (std::sscanf(line.c_str(), "%d", &elements) != 1) return in.fail(kBadFormat);
        if (!in.next(line)) return in.fail(kBadFormat);
        float aspect = 0, width = 0;
        std::sscanf(line.c_str(), "%f %f", &aspect, &width);
        aspect_ = aspect;
        width_ = width <= 0 ? 100 : width;

        double start = 0;
        for (int e = 0; e < elements; ++e) {
            if (!in.next(line)) return in.fail(kBadFormat);
            int count = 0;
            float elementLength = 0;
            if (std::sscanf(line.c_str(), "%d %f", &count, &elementLength) != 2 || count < 0) count = 0;
            // A points list the file ends in tells how far it got.
            const auto cutShort = [&](int read) {
                if (in.ended()) trov::console(trov::strprintf("Read %d points\n", read));
                return false;
            };
            if (!in.readPointsLine(count)) return cutShort(0);
            // Compared this way round so a huge count cannot overflow the sum.
            if (count > kMaxPoints - getPointCount())
                return in.fail("Too many slope points in the slope file (limit is 100)");
            const std::size_t before = points_.size();
            for (int k = 0; k < count; ++k) {
                double x = 0, s = 0;
                if (!in.nextNumber(x) || !in.nextNumber(s)) {
                    points_.resize(before);  // an element cut short does not count
                    return cutShort(k);
                }
                const double distance = x <= 1.0000001 ? start + x * elementLength : start + x;
                points_.push_back({static_cast<float>(distance), static_cast<float>(s), 0});
            }
            start += elementLength;
            length_ = static_cast<float>(start);
        }
        return true;
    };

    auto readSegments = [&]() -> bool {
        std::string line;
        bool found = false;
        while (!found && in.next(line)) found = startsWithIgnoringCase(skipBlanks(line), "Segments");
        if (!found) return !in.failed();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) return true;
        int count = 0, top = 0, bottom = 0;
        float transition = 10, topValue = 0, bottomValue = 0;
        std::sscanf(line.c_str() + equals + 1, "%d %f %d %f %d %f", &count, &transition, &top, &topValue, &bottom,
                    &bottomValue);
        transitionPercent_ = transition;
        topShapeCode_ = top;
        topShapeValue_ = topValue;
        bottomShapeCode_ = bottom;
        bottomShapeValue_ = bottomValue;
        if (count > kMaxSegments) {
            trov::showErrorBox("Can't Read Slope File", "Too many segments defined (limit is 50)");
            return false;
        }
        for (int k = 0; k < count; ++k) {
            int number = 0;
            float segmentLength = 0, steepness = 0;
            if (!in.next(line) || std::sscanf(line.c_str(), "%d %f %f", &number, &segmentLength, &steepness) != 3)
                return in.fail(kBadFormat);
            segments_.push_back({segmentLength, steepness});
        }
        return true;
    };

    if (!readProfile() || !readSegments()) {
        ++errorCount_;
        trov::console("Slope file has errors\n");
        return;
    }
    if (points_.empty()) buildPointsFromSegments();
    std::array<float, 50> positions{}, elevations{};
    computeProfile(50, 0, positions, elevations);
}
