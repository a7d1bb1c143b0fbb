#pragma once
// The unit of a burning or shredding share. Rotation files and a rotation's
// events hold percentages (0 to 100); the model and the rotation editor work on
// fractions. Files the rotation editor wrote before it saved percentages hold a
// fraction for every share it set or made: their header tells them apart.

#include <optional>
#include <string>
#include <string_view>

namespace share_unit {

// How a rotation file holds its shares.
enum class FileShares {
    Percent,
    // Written by an earlier editor: a share above 0 and at most 1 is a fraction.
    EarlierEditor,
};

// The header line naming the editor that wrote a rotation file, with the mark
// that its shares are percentages.
std::string editorHeaderLine(std::string_view buildDate);
// What a header line tells of the file's shares; none for other lines.
std::optional<FileShares> sharesOfHeaderLine(std::string_view line);

// The percentage a share read from a file stands for.
float percentFromFile(float stored, FileShares unit);
// The fraction a percentage stands for (what the model and the editor take), and back.
float fractionOf(float percent);
float percentOf(float fraction);

}  // namespace share_unit
