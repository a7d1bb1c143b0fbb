#pragma once
// Fills a drop-down list of record names in the order of a sorted list box
// (case ignored), as the record editors' name lists show them.

#include <string>
#include <vector>

class QComboBox;

void fillSortedNames(QComboBox* box, const std::vector<std::string>& names);
// Selects the first entry that begins with the text, else the first entry.
void selectNameStartingWith(QComboBox* box, const std::string& name);
