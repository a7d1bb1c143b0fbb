#include "fuzz/FuzzApplication.h"

#include <QApplication>
#include <cstdlib>

namespace fuzz {

void application() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    static_cast<void>(app);
}

}  // namespace fuzz

// Font look-ups keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
