#pragma once
// The management conversion service writes a rotation's burning and shredding
// shares as fractions (0 to 1); every other rotation file of this system holds
// percentages. A converted rotation is taken into the percent form once, as it
// arrives, so that every reader and writer after it sees one unit.

#include <string>
#include <string_view>

// The rotation text with the values of its Burning and Shredding lines turned
// from fractions into percentages; everything else stays as it was.
std::string withServiceSharesInPercent(std::string_view rotationText);
