/*
 * Presents a folder tree as one flat list of rows, sorted by a key that places a folder's contents
 * directly below it. Folders are read from disk when they are expanded, and collapsing deletes the
 * rows beneath them. Changes made here are reported to the listener, while the owner's own
 * insertions and removals come in through the owner methods, so that row numbers agree on both
 * sides. Rows added by the owner carry no entry and are passed over by the searches.
 */
#include "desktop/common/MultiSubTree.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "desktop/common/ClimateListing.h"
#include "desktop/common/ScratchSlope.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace {

namespace fs = std::filesystem;

// Where a name's extension starts (its last dot), or its end without one; for folders as for files.
std::size_t extensionStart(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name.size() : dot;
}

// The slash ranks below all other characters, so "0a/1x" sorts before "0a b" and a folder's
// contents stay next to it. In plain character order the space would come first and separate them.
// Letter case is ignored.
int rank(char c) { return c == '/' ? 0 : 1 + std::tolower(static_cast<unsigned char>(c)); }

}  // namespace

bool MultiSubTree::keyLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return rank(x) < rank(y); });
}

// Hands out a copy, so callers can keep using it while rows are inserted or removed.
std::optional<MultiSubEntry> MultiSubTree::entry(int row) const {
    if (row < 0 || row >= rowCount() || !rows_[static_cast<std::size_t>(row)]) return std::nullopt;
    return rows_[static_cast<std::size_t>(row)]->entry;
}

void MultiSubTree::insertRow(const MultiSubEntry& e, const std::string& key) {
    // The rows stay sorted by key; equal keys keep their listing order. A row
    // without an entry counts as the empty key.
    int at = 0, end = rowCount();
    // Finds the first row whose key is greater. With rows "0a" and "1b", the key "0a/1x" is less
    // than "1b" but not less than "0a", so it goes in at 1.
    while (at < end) {
        const int mid = (at + end) / 2;
        const auto& row = rows_[static_cast<std::size_t>(mid)];
        if (keyLess(key, row ? row->key : std::string()))
            end = mid;
        else
            at = mid + 1;
    }
    rows_.insert(rows_.begin() + at, Row{e, key});
    // Told after the insertion, so a listener that asks for this row already finds it.
    if (listener_) listener_->rowInserted(at, e);
}

void MultiSubTree::removeRow(int row) {
    rows_.erase(rows_.begin() + row);
    if (listener_) listener_->rowRemoved(row);
}

// Reads one level into rows. Entries are gathered first and inserted afterwards, and a folder that
// cannot be read simply adds none.
void MultiSubTree::listFolder(const std::string& relative, const std::string& keyPrefix, int level) {
    const std::string dir = relative.empty() ? folder_ : trov::joinPath(folder_, relative);
    const bool climates = climate_listing::isClimateMask(pattern_);
    std::error_code ec;
    std::vector<MultiSubEntry> folders, files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string found = it->path().filename().string();
        if (found.empty() || found.front() == '.') continue;
        std::error_code kindError;
        const bool isDir = it->is_directory(kindError);
        if (!isDir && !trov::matchesMask(found, pattern_)) continue;
        const std::size_t dot = extensionStart(found);
        if (climates && (isDir ? !climate_listing::holdsClimate(it->path())
                               : climate_listing::isScratchClimate(std::string_view(found).substr(0, dot),
                                                                   std::string_view(found).substr(dot))))
            continue;
        // A scratch slope left by an older version is none of the user's.
        if (!isDir && isScratchSlope(std::string_view(found).substr(0, dot), std::string_view(found).substr(dot)))
            continue;
        const std::string shown = found.substr(0, dot);
        // The name is the path below folder_ without the extension: "x.cli" in "sub" becomes
        // "sub/x" with ".cli" kept apart.
        MultiSubEntry e{isDir, false, level, relative.empty() ? shown : relative + "/" + shown,
                        isDir ? std::string() : found.substr(dot)};
        (isDir ? folders : files).push_back(std::move(e));
    }
    // Added by name at the root without looking for a file on disk.
    if (listsScratchSlope_ && relative.empty())
        files.push_back(MultiSubEntry{false, false, level, kScratchSlopeName, ".slp"});
    std::size_t longest = 0;
    for (const auto* group : {&folders, &files}) {
        for (const MultiSubEntry& e : *group) {
            const std::string shown = e.shownName();
            longest = std::max(longest, shown.size());
            // The digit puts folders ("0") ahead of files ("1") within the same parent.
            insertRow(e, keyPrefix + (e.isFolder ? "0" : "1") + shown);
        }
    }
    widenFor(longest, level == 0 ? 0 : level - 1);
}

void MultiSubTree::widenFor(std::size_t longestName, int level) {
    int charWidth = listener_ ? listener_->averageCharWidth() : 0;
    if (charWidth < 1) charWidth = 100;
    // Twenty characters of width 6 at level 0 give 120 + 52 = 172. The stored width grows but does
    // not shrink when folders are collapsed.
    const int width = static_cast<int>(longestName) * charWidth + 52 + level * kIndent;
    if (width > dropDownWidth_ && width > leastWidth_) dropDownWidth_ = width;
}

// Adds to the rows already present and does not clear them first.
bool MultiSubTree::fill() {
    listFolder(std::string(), std::string(), 0);
    return true;
}

void MultiSubTree::setExpanded(int row, bool expanded) {
    if (row < 0 || row >= rowCount()) return;
    auto& r = rows_[static_cast<std::size_t>(row)];
    if (!r) return;
    r->entry.expanded = expanded;
    if (listener_) listener_->rowChanged(row);
}

void MultiSubTree::expandFolder(int row) {
    const auto e = entry(row);
    // An expanded folder is left alone, otherwise its contents would be listed twice.
    if (!e || !e->isFolder || e->expanded) return;
    // Key prefix: a 0 before every folder component, as the folder's own key has.
    std::string prefix = "0";
    // For "a/b" this builds "0a/0b/", so a file x inside gets the key "0a/0b/1x".
    for (char c : e->name) {
        prefix += c;
        if (c == '/') prefix += '0';
    }
    prefix += '/';
    setExpanded(row, true);
    listFolder(e->name, prefix, e->level + 1);
}

void MultiSubTree::collapseFolder(int row) {
    const auto e = entry(row);
    if (!e || !e->isFolder) return;
    // The closing slash keeps a sibling such as "ab/x" from matching when "a" is collapsed.
    const std::string prefix = e->name + "/";
    // Runs backwards so that a removal does not shift rows still to be visited. Contents lie below
    // their folder, so row still points at it afterwards.
    for (int i = rowCount() - 1; i >= 0; --i) {
        const auto child = entry(i);
        if (child && child->level > e->level && startsWithIgnoringCase(child->name, prefix)) removeRow(i);
    }
    setExpanded(row, false);
}

// Drops the entries but keeps the row count, so row numbers still match the owner's.
void MultiSubTree::forget() {
    for (auto& row : rows_) row.reset();
}

// A click on a folder toggles it; for a file nothing changes here and the caller acts on the
// result.
MultiSubTree::Choice MultiSubTree::choose(int row) {
    const auto e = entry(row);
    if (!e) return Choice::None;
    if (!e->isFolder) return Choice::File;
    if (e->expanded)
        collapseFolder(row);
    else
        expandFolder(row);
    return Choice::Folder;
}

int MultiSubTree::findEntry(const std::string& name, bool folder) const {
    for (int i = 0; i < rowCount(); ++i) {
        const auto e = entry(i);
        if (e && e->isFolder == folder && equalsIgnoringCase(e->name, name)) return i;
    }
    return -1;
}

// Prefers a file at the root, even though folders sort above it. Failing that, it opens folders
// from the top down until a file appears, and leaves those on the way open so the returned row
// stays valid. With no file at all, name is empty and the result is -1.
int MultiSubTree::findFirstFile(std::string& name) {
    name.clear();
    for (int i = 0; i < rowCount(); ++i) {
        const auto e = entry(i);
        if (e && !e->isFolder && e->level == 0) {
            name = e->name;
            return i;
        }
    }
    // rowCount is read again on each pass, so rows added by expandFolder are visited next.
    for (int i = 0; i < rowCount(); ++i) {
        const auto e = entry(i);
        if (!e) continue;
        if (!e->isFolder) {
            name = e->name;
            return i;
        }
        if (!e->expanded) expandFolder(i);
        const auto next = entry(i + 1);
        // No deeper row follows, so this root folder turned out empty and is closed again.
        if (e->level == 0 && (!next || next->level == 0)) collapseFolder(i);
    }
    return -1;
}

int MultiSubTree::locateFile(const std::string& relativeName) {
    const std::string name = trov::normalizeSeparators(relativeName);
    // For "a/b/x" this expands "a", then "a/b". The order matters because findEntry sees just the
    // rows listed so far.
    for (auto slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const int folder = findEntry(name.substr(0, slash), true);
        if (folder < 0) return -1;
        expandFolder(folder);
    }
    const int file = findEntry(name, false);
    // A missing folder gives -1, but a missing file in folders that exist gives row 0.
    return file < 0 ? 0 : file;
}

// The owner made this change itself, so the listener is not told. A negative count inserts
// nothing.
void MultiSubTree::ownerInserted(int first, int count) {
    first = std::clamp(first, 0, rowCount());
    rows_.insert(rows_.begin() + first, static_cast<std::size_t>(std::max(count, 0)), std::nullopt);
}

void MultiSubTree::ownerRemoved(int first, int count) {
    first = std::clamp(first, 0, rowCount());
    // With 5 rows, first 3 and count 4, last is cut from 7 to 5 and rows 3 and 4 go.
    const int last = std::clamp(first + count, first, rowCount());
    rows_.erase(rows_.begin() + first, rows_.begin() + last);
}

void MultiSubTree::ownerReset(int rows) { rows_.assign(static_cast<std::size_t>(std::max(rows, 0)), std::nullopt); }
