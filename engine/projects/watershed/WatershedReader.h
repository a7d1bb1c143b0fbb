#pragma once
// Reads a watershed project file (".prw") into a ProjectNet: keyword lines and
// brace blocks for the comments, climate, image, channels, impoundments,
// hillslopes with their inline projects, network, run options and pivots.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/projects/watershed/CenterPivot.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Files.h"

class ProjectNet;

class WatershedReader {
public:
    // A longer line is reported and cut.
    static constexpr size_t kLineLimit = 1023;

    explicit WatershedReader(ProjectNet& net) : net_(net) {}
    void read(const std::string& path);

private:
    struct ChannelValues {
        PolygonPoint head, tail;
        float direction = 0, length = 0, width = 0;
        std::string definition, soil, management, profile;
        bool outlet = false;
    };
    struct ImpoundmentValues {
        PolygonPoint head, tail;
        float height = 0, base = 0, direction = 0;
        std::string definition;
    };
    struct HillslopeValues {
        std::string file;
        PolygonPoint head;
        float direction = 0, angle = 0, base = 0, height = 0;
        int onWatershed = 1;
        std::vector<PolygonPoint> polygon;
    };

    // Lines and the cursor.
    bool nextLine();
    void report(std::string_view text) const;
    void skipBlanks();
    bool atEnd() const;
    char peek() const;
    bool expectChar(char c);
    bool lineIsComment() const;
    bool lineIsBlockEnd() const;
    std::string_view rest() const;

    // Values.
    std::string readKeyword();
    std::string readToken();
    std::optional<int> readInt();
    std::optional<unsigned> readUnsigned();
    // A number as "%f" or "%lg" reads it; a missing one is reported and reads as 0.
    template <class T>
    T readNumber(const char* what);
    // The same, the cursor then moving on to the next blank, comma or line end.
    float readFloat();
    double readDouble();
    void skipToSeparator();
    // "= <value>" of an element key.
    float valueFloat();
    std::string valueToken();
    std::optional<int> valueInt();
    PolygonPoint readPoint();
    PivotDate readDate();
    std::vector<float> readFloatList();
    std::string readNetworkField();
    // "File = <token>" at the line start; nothing when the line is not one.
    std::optional<std::string> readFileLine();

    // Blocks. Each returns false when the file ends inside it.
    bool readBlockLines(const char* missingText, const std::function<void()>& onLine);
    bool readElements(const char* missingText,
                      const std::function<void(const std::string& name, const std::string& key)>& onKey,
                      const std::function<void(const std::string& name)>& onEnd);
    void skipBlock();
    void readTopLevelLine();
    void readComments();
    void readClimate();
    void readImage();
    void readChannels();
    void readChannelProfile(ChannelValues& v);
    void readImpoundments();
    void readHillslopes();
    void readHillslopeElements();
    std::string readHillslopeFile(const std::string& element);
    // False when the file could not be written (the block is read all the same).
    bool unpackProject(const std::string& target, const std::string& token);
    std::vector<PolygonPoint> readPolygon();
    void readNetwork();
    void readRunOptions();
    void readIrrigation();
    void readPivotLine(CenterPivot& pivot);
    void refuseElement(const std::string& name) const;

    // ---- the runner's forms ----
    // Every folder a name is resolved against is the runner's working directory.
    static std::string dataFolder(const std::string& engineFolder);
    // "File = <name>" of the current line resolved against the folder, with the
    // runner's trace lines; nothing when the line holds none.
    std::optional<std::string> readFileStatement(const std::string& folder);
    // A name of the climate or image block as a path: the runner's rule, else the engine's.
    std::optional<std::string> blockFilePath(const std::string& folder);
    // A missing file: chosen anew on the desktop, noted and tried once more by
    // the runner. True when the path (possibly replaced) names a file.
    bool findMissingFile(const std::string& folder, std::string_view pattern, std::string& path);
    // "ChannelDB" and "ImpoundmentDB": definition files loaded into the database of that name.
    void readDefinitionFiles(const char* database, const char* missingText);
    void readRunnerChannelProfile(ChannelValues& v);
    // ---- end of the runner's forms ----

    ProjectNet& net_;
    std::optional<trov::LineReader> in_;
    std::string path_;
    std::string line_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
    // An older file named a hillslope project without holding it inline.
    bool writeBack_ = false;
};
