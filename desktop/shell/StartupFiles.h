#pragma once
// The installation's files that start-up checks and prepares: the install check,
// the first-start data archive, the list of files to make writable, the winter
// settings file and the chart module's leftover temporary files.

#include <string>

// True when "<dir>/trovdesk/database.txt" and one of the model programs
// "<dir>/trov/trov", "trov_2024", "trov_2012" can be read.
bool checkInstallFiles(const std::string& dir);

// Unpacks "<install>/Data/trovData.zip" with the installer "<install>/trovdesk/installzip"
// and then moves it to "trovDataOriginal.zip". True when there is nothing to
// unpack or the installer succeeded; false (reported) when it could not start or failed.
bool unpackDataZip(const std::string& installDir);

// Makes every file named in "<install>/trovdesk/filelistwr.txt" readable and writable.
void makeListedFilesWritable(const std::string& installDir);

// Deletes "frost.txt" of the runs folder when it does not hold three integers and four numbers.
void checkWinterSettingsFile();

// Deletes the chart module's temporary files GA_*.tmp, GB_*.tmp and GC_*.tmp of the gnuplot folder.
void deleteTempPlotFiles();
