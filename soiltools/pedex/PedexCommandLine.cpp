/*
 * Turns the argument list into the two folders and the autosub value. parse feeds the arguments in
 * order to ParseParam, which notes in pending_ that a folder flag came just before, so the order
 * of the calls matters.
 */
#include "soiltools/pedex/PedexCommandLine.h"

#include <QString>

namespace {

bool sameFlag(const std::string& param, const char* flag) {
    return QString::fromStdString(param).compare(QLatin1String(flag), Qt::CaseInsensitive) == 0;
}

}  // namespace

void CWinCmdLine::ParseParam(const std::string& param, bool isFlag, bool /*isLast*/) {
    if (pending_ != Pending::None) {
        (pending_ == Pending::Destination ? destination_ : source_) = param;
        pending_ = Pending::None;
        return;
    }
    if (!isFlag) return;
    if (sameFlag(param, "dd"))
        pending_ = Pending::Destination;
    else if (sameFlag(param, "sd"))
        pending_ = Pending::Source;
    else if (sameFlag(param, "autosub"))
        autosub_ = 1;
}

void CWinCmdLine::parse(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Only '-' starts a flag: on this platform '/' starts a path.
        const bool flag = a.size() > 1 && a[0] == '-';
        // A lone "-" is too short for a flag and goes through as a plain parameter, dash included.
        ParseParam(flag ? a.substr(1) : a, flag, i + 1 == arguments.size());
    }
}
