/*
 * Holds one section of a profile and owns the soil or management read for it. setFile() records
 * the path and the flag drawn from it but loads nothing; the caller sets the matching object
 * itself.
 */
#include "engine/projects/hillslope/ProfileBreak.h"

#include "engine/inputs/OpsbankRotation.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/Soil.h"

ProfileBreak::ProfileBreak(std::string_view name, float length, std::string_view file)
    : length_(length), name_(name) {
    setFile(file);
}

// Defined here, where the owned classes are complete types, as unique_ptr needs to delete them.
ProfileBreak::~ProfileBreak() = default;

// "abcd.mgt" has 8 characters and is refused, "abcde.mgt" passes; case matters.
bool ProfileBreak::isMgtPath(std::string_view path) { return path.size() > 8 && path.ends_with(".mgt"); }

void ProfileBreak::setFile(std::string_view file) {
    file_ = std::string(file);
    isMgt_ = isMgtPath(file_);
}

void ProfileBreak::setSoil(std::unique_ptr<soil> s) { soil_ = std::move(s); }
void ProfileBreak::setRotation(std::unique_ptr<rotation> r) { rotation_ = std::move(r); }
void ProfileBreak::setOpsbankRotation(std::unique_ptr<OpsbankRotation> r) { opsbank_ = std::move(r); }

int ProfileBreak::color() const {
    if (soil_) return soil_->getColor();
    if (rotation_) return rotation_->getColorValue();
    if (opsbank_) return opsbank_->getColorValue();
    return 0;
}

void ProfileBreak::setLengthKeepTotal(BreakList& list, size_t index, float length) {
    if (index >= list.size()) return;
    // With lengths 40 and 60, setting the first to 50 leaves 50 for the second. A lone section has
    // no neighbour to take the difference, so the total changes.
    const float difference = length - list[index]->length_;
    if (index + 1 < list.size())
        list[index + 1]->length_ -= difference;
    else if (index > 0)
        list[index - 1]->length_ -= difference;
    list[index]->length_ = length;
}
