#pragma once
// Converts a project's OPSBANK (JSON) managements into model management files
// through the conversion web service ("cloud-trov" in the URL table) and
// downloads the files the service names into a folder (the runs folder).

#include <string>

class ManagementService {
public:
    // rotations: the JSON rotation objects joined by ","; contour and contour
    // years come from the first management and may be empty. True only when the
    // service answered without "Failed", named at least one result file, every
    // name was a plain file name and every file was downloaded. Files of the
    // same names are removed first, so a failed call never leaves an old one in
    // place. No box of its own: the client shows its HTTP boxes, the caller the rest.
    bool convertRotation(const std::string& rotations, const std::string& contour, const std::string& targetFolder,
                         const std::string& contourYears) const;

    static std::string buildRequest(const std::string& rotations, const std::string& contour,
                                    const std::string& contourYears);
};
