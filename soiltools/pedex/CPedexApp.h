#pragma once
// The program: reads its command line and profile, runs the main dialog and
// saves the source folder when it closes.

#include <string>
#include <vector>

#include "soiltools/pedex/PedexStartup.h"

class CPedexApp {
public:
    explicit CPedexApp(pedex::PedexProfile profile = pedex::PedexProfile()) : profile_(std::move(profile)) {}
    // The arguments after the program name; the dialog's result.
    int InitInstance(const std::vector<std::string>& arguments);

private:
    pedex::PedexProfile profile_;
};
