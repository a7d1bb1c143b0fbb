#pragma once
// The runner's steps of reading a watershed project file: every name lies in
// its working directory, the ChannelDB and ImpoundmentDB blocks add definition
// files to its databases, a missing file is only noted, inline channel profiles
// go to its runs folder, and hillslope projects are unpacked beside the project
// under the names they were written with. Its trace lines go to its console.

#include "engine/projects/watershed/WatershedReader.h"

class RunnerWatershedReader : public WatershedReader {
public:
    using WatershedReader::WatershedReader;

protected:
    bool readOwnSection(std::string_view keyword) override;
    std::string climateFolder() const override;
    std::string imageFolder() const override;
    std::optional<std::string> readBlockFile(const std::string& folder) override;
    bool findMissingFile(const std::string& folder, std::string_view pattern, std::string& path) override;
    bool missingFileStopsReading() const override { return true; }
    void readChannelProfile(ChannelValues& v) override;
    // A channel's own soil and management do not carry over.
    void startNextChannel(ChannelValues& v) override;
    bool prepareWorkingFolder() override { return true; }
    // The run would take the project from a file that is not there.
    bool unwrittenCopyStopsReading() const override { return true; }
    std::string unpackHillslopeProject(const std::string& token, std::string file) override;
    std::string namedHillslopeProject(const std::string& file) const override { return file; }

private:
    // "File = <name>" of the current line resolved against the folder, with the
    // runner's trace lines; nothing when the line holds none.
    std::optional<std::string> readFileStatement(const std::string& folder);
    // Definition files loaded into the database of that name.
    void readDefinitionFiles(const char* database, const char* missingText);
};
