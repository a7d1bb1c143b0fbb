#pragma once
// Imports of archives from the File menu: a project archive with its data
// records, and a data archive unpacked over the data folder.

#include <string>

enum class ArchivedProjectKind { Hillslope, Watershed };

// The kind of project an archive holds: the last entry naming ".prw" or ".prj" decides.
ArchivedProjectKind archivedProjectKind(const std::string& archivePath);

// Imports the project archive through the database manager and reports the outcome.
bool importProjectArchive(const std::string& archivePath);

// Unpacks every entry below the folder: folders are created, a file present is
// replaced only by a whole entry that differs and only when the user agrees (a
// read-only one stays read-only), failures are reported per entry. Ends with
// "Done importing data to TROV directory." when every entry came out, otherwise
// with the failed entries named; an archive that cannot be read is told at once.
void importDataArchive(const std::string& archivePath, const std::string& folder);
