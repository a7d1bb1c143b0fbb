#pragma once
// The disturbance implement of a residue scenario: whether an operation that
// disturbs the soil is named (source kind 1) and which operations record it is.

#include <string>

class Database;
class ResidueRecord;

// True when the screen's choice differs from the record: with disturbance, a
// source kind other than 1, no operation key, or a key other than that of the
// named operations record (also when no record has the name); without, a
// source kind other than 0.
bool implementDiffers(const ResidueRecord& record, Database* operations, bool disturbs, const std::string& name);
// Stores the choice: with disturbance, source kind 1 and the key of the named
// record (the stored key stays when no record has the name); without, source
// kind 0 and the stored key kept.
void storeImplement(ResidueRecord& record, Database* operations, bool disturbs, const std::string& name);
// The name of the record's implement, when it names one the database has.
std::string implementName(const ResidueRecord& record, Database* operations);
