#include "desktop/shell/CCommandLineInfo2.h"

void CCommandLineInfo2::parse(const std::vector<std::string>& arguments) {
    for (const std::string& item : arguments) {
        // A flag's leading "-" is dropped, as the framework's parser did before it passed the item on.
        // A leading "/" starts an absolute path here, not a flag, and is kept.
        if (!item.empty() && item.front() == '-')
            startProject_ = item.substr(1);
        else
            startProject_ = item;
    }
}
