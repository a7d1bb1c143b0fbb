// A stand-in of the soil import library for the desktop's launcher tests: its
// dialog "imports" one soil file, named after nothing but the call, into the
// soil folder and notes the database it was given.

#include <fstream>
#include <string>

extern "C" __attribute__((visibility("default"))) int ShowDialog(const char* databasePath, const char* soilFolder) {
    std::ofstream out(std::string(soilFolder) + "/imported.sol");
    out << databasePath << "\n";
    return 0;
}
