#pragma once
// The profile clipboard, one for the whole program: a slot for the section
// last cut (the removed section itself) and one for the section last copied
// (its kind and file). Paste takes the cut section when there is one, which
// then becomes the copied one, else the copied section.

#include <memory>
#include <optional>
#include <string>

#include "desktop/hillslope/tables/HillslopeTables.h"

class ProfileBreak;

class SectionClipboard {
public:
    using SegmentKind = hillslope_tables::SegmentKind;
    struct Entry {
        SegmentKind kind;
        std::string file;
    };

    static SectionClipboard& instance();

    SectionClipboard();
    ~SectionClipboard();
    SectionClipboard(const SectionClipboard&) = delete;
    SectionClipboard& operator=(const SectionClipboard&) = delete;

    // Deletes the section held in the cut slot.
    void emptyCut();
    void putCut(SegmentKind kind, std::unique_ptr<ProfileBreak> section);
    void putCopy(SegmentKind kind, std::string file);
    bool holdsCut() const { return cut_ != nullptr; }
    // What Paste would insert, without taking it.
    std::optional<Entry> peek() const;
    // What Paste inserts; a cut section moves to the copied slot.
    std::optional<Entry> take();
    // Both slots emptied.
    void clear();

private:
    std::unique_ptr<ProfileBreak> cut_;
    SegmentKind cutKind_ = SegmentKind::Soil;
    std::optional<Entry> copied_;
};
