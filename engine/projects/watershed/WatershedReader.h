#pragma once
// Reads a watershed project file (".prw") into a ProjectNet: keyword lines and
// brace blocks for the comments, climate, image, channels, impoundments,
// hillslopes with their inline projects, network, run options and pivots.
// The runner reads with RunnerWatershedReader, which replaces the steps where
// its forms differ; the steps are virtual for that.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/text/KeywordCursor.h"
#include "engine/projects/watershed/CenterPivot.h"
#include "engine/projects/watershed/WsHillslope.h"

class ProjectNet;

class WatershedReader {
public:
    // A longer line is reported and cut.
    static constexpr size_t kLineLimit = 1023;

    explicit WatershedReader(ProjectNet& net);
    virtual ~WatershedReader() = default;
    WatershedReader(const WatershedReader&) = delete;
    WatershedReader& operator=(const WatershedReader&) = delete;
    // Reads the file with the reader of the program that runs.
    void read(const std::string& path);

protected:
    static constexpr const char* kCaption = "Error in project file";

    struct ChannelValues {
        PolygonPoint head, tail;
        float direction = 0, length = 0, width = 0;
        std::string definition, soil, management, profile;
        bool outlet = false;
    };

    // ---- the steps the runner's reader replaces ----
    // A top-level block of the reader's own; false when the keyword names none.
    virtual bool readOwnSection(std::string_view) { return false; }
    // The folders the names of the climate and image blocks are resolved against.
    virtual std::string climateFolder() const;
    virtual std::string imageFolder() const;
    // "File = <name>" of a climate or image line as a path; nothing when the line holds none.
    virtual std::optional<std::string> readBlockFile(const std::string& folder);
    // A missing file, chosen anew by the user. True when the path (possibly replaced) names a file.
    virtual bool findMissingFile(const std::string& folder, std::string_view pattern, std::string& path);
    // A climate or image that is still missing stops the reading. On the desktop the
    // rest is read all the same, the name kept, so that the network stays whole.
    virtual bool missingFileStopsReading() const { return false; }
    // A channel's profile after "Profile =", inline or named: the scratch "temporary.slp".
    virtual void readChannelProfile(ChannelValues& v);
    // The values the next channel starts from; it takes every value of the last one.
    virtual void startNextChannel(ChannelValues&) {}
    // Makes the folders for the hillslopes' projects; false (with a message) when one cannot be made.
    virtual bool prepareWorkingFolder();
    // A hillslope's copy of its project that could not be written stops the reading.
    virtual bool unwrittenCopyStopsReading() const { return false; }
    // A hillslope project held inline, unpacked from the lines that follow; the element's label of it.
    virtual std::string unpackHillslopeProject(const std::string& token, std::string file);
    // The element's label of a project an older file only names.
    virtual std::string namedHillslopeProject(const std::string& file) const;

    // ---- for the steps ----
    // A name given in the file, as a path in the folder: an absolute path stays as it is.
    // An existing file named in another letter case gives its own name.
    static std::string inFolder(const std::string& folder, const std::string& name);
    // Copies a named profile over the temporary one, which stays writable.
    static void copyProfile(const std::string& source, const std::string& temporary);
    void report(std::string_view text) const;
    // After blanks, a quoted word or one up to a blank, "{" or the line end.
    std::string readToken() { return in_.readWord(KeywordCursor::Quoted::ToQuoteOrBrace); }
    // The project lines up to the close of the element's File block, written as a project file;
    // false when it could not be written.
    bool unpackProject(const std::string& target, const std::string& token);

    ProjectNet& net_;
    KeywordCursor in_;

private:
    static constexpr auto kCarriageReturn = KeywordCursor::CarriageReturn::Blank;

    // The reader of the program that runs: the runner's, or this one's.
    static std::unique_ptr<WatershedReader> forThisProgram(ProjectNet& net);
    void readFile(const std::string& path);

    // Values. A missing number is reported and reads as 0.
    template <class T>
    T required(std::optional<T> value, const char* what) const;
    // A number, the cursor then moving on to the next blank, comma or line end.
    float readFloat();
    double readDouble();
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

    // Sections. The header statements and the blocks say whether the keyword was theirs;
    // the block and element lists return false when the file ends inside them.
    void readTopLevelLine();
    bool readHeaderStatement(std::string_view keyword);
    bool readBlockSection(std::string_view keyword);
    bool readBlockLines(const char* missingText, const std::function<void()>& onLine);
    // The box of a block the file ends inside; what followed in the file is not read.
    void fileEndsInBlock(const char* missingText) const;
    // "Number = n" lines (the lists count themselves) and elements "<name> {" ... "}" of one key per line.
    bool readElements(const char* missingText,
                      const std::function<void(const std::string& name, const std::string& key)>& onKey,
                      const std::function<void(const std::string& name)>& onEnd);
    void readComments();
    void readClimate();
    void readImage();
    void readChannels();
    void readChannelKey(ChannelValues& v, const std::string& key);
    void readImpoundments();
    void readHillslopes();
    void readHillslopeElements();
    std::string readHillslopeFile(const std::string& element);
    std::vector<PolygonPoint> readPolygon();
    void readNetwork();
    void readRunOptions();
    void readIrrigation();
    void readPivotLine(CenterPivot& pivot);
    void refuseElement(const std::string& name) const;
    void noteUnreadProject(const WsHillslope& h) const;
    void noteUnwrittenCopy(const WsHillslope& h) const;

    std::string path_;
};
