#pragma once
// One hillslope profile: points down the slope (distance, steepness), the
// segments they may have been built from, aspect, width, comment and author.
// Read from and written to the slope file (".slp"), and written into project
// files, the watershed slope input and the model's slope input of a run.

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SlopePoint {
    float distance = 0;   // from the top, m
    float steepness = 0;  // m/m
    float elevation = 0;  // relative to the top, m (0 at the top, negative below)
};

struct SlopeSegment {
    float length = 0;     // m
    float steepness = 0;  // percent
};

class slope {
public:
    static constexpr int kMaxPoints = 100;
    static constexpr int kMaxSegments = 50;
    static constexpr std::size_t kMaxPathLength = 255;

    slope();
    // Reads a slope file; the object is usable whatever happens, the error count
    // tells whether the file was good.
    explicit slope(const std::string& path);
    // Reads the content of a slope file as the file at the path would give it;
    // the profile then names that path. For a file just written that may not
    // have taken its place yet.
    slope(const std::string& path, std::string content);
    slope(const slope& other);
    slope& operator=(const slope& other);
    virtual ~slope() = default;

    // Copies everything but the point elevations, which the next elevation
    // computation derives again.
    void copyFrom(const slope& other);

    // File output. write() remembers the path on success.
    [[nodiscard]] bool write(const std::string& path);
    [[nodiscard]] bool save();
    void writeProjectData(std::ostream& out) const;
    void writeOfeBody(std::ostream& out) const;
    // The model's slope input of a hillslope run, cut into elements that end at
    // the given distances from the top (increasing; the last is the length).
    [[nodiscard]] bool writeModelSlopeFile(const std::string& path, std::span<const float> elementEnds) const;

    // Building the profile.
    void addPoint(float distance, float steepnessPercent);
    void addSegment(float length, float steepnessPercent);
    void clearPoints();
    void clearSegments();
    void buildPointsFromSegments();
    void computeElevations();

    // Samples the profile at count positions (at most the size of the arrays):
    // evenly spaced, or densified around the profile's own points. Sets the point
    // elevations and the drop.
    bool computeProfile(int count, float offset, std::span<float> positions, std::span<float> elevations,
                        bool densify = false);
    // Stretches the profile by the factor; a target above 0 fixes the new length.
    void scaleLength(float factor, float target);

    // Copies into the caller's arrays (as many as fit) and returns the count held.
    int getElevationProfile(std::span<float> distances, std::span<float> elevations) const;
    int getPointsPercent(std::span<float> distances, std::span<float> steepnesses) const;
    int getSegments(std::span<float> lengths, std::span<float> steepnesses) const;
    // Subtracts the last of the n values from all of them.
    static int shiftToEndZero(int n, std::span<float> values);

    void setTopShape(int code, float value);
    void setBottomShape(int code, float value);
    void getTopShape(int& code, float& value) const;
    void getBottomShape(int& code, float& value) const;

    void setComment(std::string_view text) { comment_ = std::string(text); }
    void setAuthor(std::string_view text) { author_ = std::string(text); }
    const std::optional<std::string>& getComment() const { return comment_; }
    const std::optional<std::string>& getAuthor() const { return author_; }

    const std::string& getPath() const { return path_; }
    float getLength() const { return length_; }
    float getDrop() const { return drop_; }
    float getWidth() const { return width_; }
    void setWidth(float width) { width_ = width; }
    float getAspect() const { return aspect_; }
    void setAspect(float aspect) { aspect_ = aspect; }
    float getTransitionPercent() const { return transitionPercent_; }
    void setTransition(float percent) { transitionPercent_ = percent; }
    int getPointCount() const { return static_cast<int>(points_.size()); }
    int getSegmentCount() const { return static_cast<int>(segments_.size()); }
    const std::vector<SlopePoint>& points() const { return points_; }
    // Faults met while reading; 0 for a good file.
    int getErrorCount() const { return errorCount_; }

private:
    class FileReader;

    // Takes the path the profile names; false (reported) when it does not fit.
    bool takePath(const std::string& path);
    void readFile(const std::string& path);
    void readLines(FileReader& in);
    void computeEvenProfile(int count, float offset, std::span<float> positions, std::span<float> elevations);
    void computeDenseProfile(int count, std::span<float> positions, std::span<float> elevations);
    std::string pointsText(bool sixDecimals) const;
    std::string segmentsText(const char* indent) const;
    std::string fileText() const;

    std::vector<SlopePoint> points_;      // at most kMaxPoints
    std::vector<SlopeSegment> segments_;  // at most kMaxSegments
    float transitionPercent_ = 10;
    int topShapeCode_ = 0;
    int bottomShapeCode_ = 0;
    float topShapeValue_ = 0;
    float bottomShapeValue_ = 0;
    float aspect_ = 0;
    float width_ = 0;
    float length_ = 0;
    float drop_ = 0;
    std::string path_;
    int errorCount_ = 0;
    std::optional<std::string> comment_;
    std::optional<std::string> author_;
};
