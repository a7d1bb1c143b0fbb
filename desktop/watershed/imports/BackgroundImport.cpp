/*
 * Brings a picked image into a folder and returns the path to keep. importImage first loads the
 * file into a scratch CDib as a test, then asks placeFor for a target name, and copies only if
 * that name is still free. placeFor relies on sameContent to recognise an image that was copied
 * earlier.
 */
#include "desktop/watershed/imports/BackgroundImport.h"

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "desktop/common/CDib.h"
#include "desktop/watershed/drawing/BackgroundPicture.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace background_import {

namespace {

// The size test spares reading files that differ in length. It is also a precondition of this
// std::equal form, which takes no end for the second range and would read past a shorter one.
bool sameContent(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y));
}

// A name in the folder that is free or already holds this image.
fs::path placeFor(const fs::path& image, const fs::path& folder) {
    const std::string stem = image.stem().string(), extension = image.extension().string();
    fs::path target = folder / image.filename();
    // With "map.jpg" taken by a different image the loop tries "map_2.jpg", then "map_3.jpg", and
    // stops at a free name or a matching file.
    for (int n = 2; fs::exists(target) && !sameContent(image, target); ++n)
        target = folder / (stem + "_" + std::to_string(n) + extension);
    return target;
}

}  // namespace

std::optional<std::string> importImage(const std::string& chosen, const std::string& folder) {
    CDib probe;
    if (!map_background::load(chosen, probe)) {
        trov::showErrorBox("Import Background", "Could not read the image " + chosen);
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path image = fs::absolute(chosen, ec);
    // Compares the directories on disk, not their spelling. A folder that does not exist yet gives
    // an error and false, so the code goes on to create it.
    if (fs::equivalent(image.parent_path(), folder, ec)) return image.string();
    fs::create_directories(folder, ec);
    const fs::path target = placeFor(image, folder);
    // placeFor returns an existing path only when its content matches, so importing the same image
    // twice makes no second copy.
    if (fs::exists(target)) return target.string();
    fs::copy_file(image, target, ec);
    return ec ? image.string() : target.string();
}

}  // namespace background_import
