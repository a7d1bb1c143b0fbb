#pragma once
// One archive entry taken out below a folder without losing a file the user
// has there under its name.

#include <filesystem>
#include <optional>
#include <string>

class ZipArchive;

enum class EntryPlacement {
    Written,    // the entry's file is in place
    Unchanged,  // the file there held the entry's content already
    Kept,       // the user kept the different file that was there
    Failed,     // the entry could not be taken out: any file of its name is as it was
};

// The entry's place below the folder; nothing for a name that is empty,
// absolute, holds a drive colon or a ".." part.
std::optional<std::filesystem::path> entryTargetBelow(const std::string& folder, const std::string& entry);

// A file entry of a name that is new is extracted in place. Over a file that is
// there, the entry is first taken out into a folder of its own and replaces the
// file only when it differs and the user agrees (askBeforeReplacing); the
// replaced file keeps its mode bits, so a read-only shipped file stays read-only.
EntryPlacement placeArchiveEntry(ZipArchive& zip, const std::string& entry, const std::string& folder);
