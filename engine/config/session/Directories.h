#pragma once
// The three roots of a session (install, data, session) and every folder and
// program path derived from them. One object, gDirectories, filled at start-up.
// In the runner's forms the folders the runner uses lie in its working
// directory (setRunnerWorkDir).

#include <optional>
#include <string>
#include <string_view>

class Directories {
public:
    Directories() { deriveFolders(); }
    // Copies the roots, dropping one trailing separator from each, and derives the data folders.
    void set(std::string_view install, std::string_view data, std::string_view session);
    // The runner's working directory <work>, kept over later set() calls; none
    // for the desktop's folders. With one, soils and projects are <work>, the
    // data subdir <work>/data, output and backgrounds lie under <work> and
    // every catalogue macro stands for <work>.
    void setRunnerWorkDir(std::optional<std::string> work);

    const std::string& getInstallDir() const { return install_; }
    const std::string& getDataDir() const { return data_; }
    const std::string& getSessionDir() const { return session_; }

    // Stored data folders, all under <data>/data.
    const std::string& soilsDir() const { return soils_; }
    const std::string& getSlopesDir() const { return slopes_; }
    const std::string& getManagementsDir() const { return managements_; }
    const std::string& getProjectsDir() const { return projects_; }
    const std::string& climatesDir() const { return climates_; }
    const std::string& getDataFolder() const { return dataFolder_; }

    // Composed paths.
    std::string getInstallClimateGeneratorDir() const;  // <install>/data/climates/pluvex
    std::string climateGeneratorDir() const;            // <data>/data/climates/pluvex
    std::string getBreakpointGeneratorDir() const;      // <data>/data/climates/tempra
    std::string getDataSubdir() const;                  // <install>/data
    std::string getUserDbDir() const;                   // <session>/data/userdb
    std::string getRunsDir() const;                     // <session>/runs
    std::string getOutputDir() const;                   // <session>/output
    std::string getWatershedsDir() const;               // <session>/watersheds
    std::string getProgramDir() const;                  // <install>/trovdesk
    std::string getModelDir() const;                    // <install>/trov
    std::string getModelExePath() const;                // <install>/trov/<model program of the configured year>
    std::string getGnuplotDir() const;                  // <install>/gnuplot
    std::string getImpoundmentBitmapsDir() const;       // <install>/bitmap/impoundments
    std::string getBackgroundsDir() const;              // <data>/bitmap/backgrounds
    std::string getToolsDir() const;                    // <data>/tools
    // The folder a leading catalogue macro stands for: "$(ROOTDATA)" the data subdir, any other the install root.
    const std::string& macroFolder(bool rootData) const { return rootData ? rootDataMacro_ : installMacro_; }
    // The directory followed directly by the part; callers pass the part with its
    // leading separator ("/frost.txt"). A leading '\\' of the part is read as '/'.
    static std::string join(std::string_view directory, std::string_view part);

    // The catalogue's folder lines: accepted and ignored, the folders stay derived from the roots.
    void setSoilsDir(std::string_view) {}
    void setManagementsDir(std::string_view) {}
    void setProjectsDir(std::string_view) {}
    void setSlopesDir(std::string_view) {}
    void setClimatesDir(std::string_view) {}
    void setUserDir(std::string_view) {}

    // Writes "mydirs.txt" in the session root with the three roots; false when it cannot be written.
    [[nodiscard]] bool writeList() const;

private:
    void deriveFolders();

    std::string install_, data_, session_;
    std::string soils_, slopes_, managements_, projects_, climates_, dataFolder_;
    bool rootsSet_ = false;
    std::optional<std::string> runnerWork_;
    std::string dataSubdir_, outputDir_, backgroundsDir_, rootDataMacro_, installMacro_;
};

extern Directories gDirectories;
