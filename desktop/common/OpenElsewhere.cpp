/*
 * Asks the application services to bring forward another window on the path, and only when they
 * report one shows the warning and returns true, telling the caller not to write.
 */
#include "desktop/common/OpenElsewhere.h"

#include "desktop/common/AppServices.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

bool refusedAsOpenElsewhere(const std::string& path, const trov::qt::Document& own) {
    if (!appServices().bringForwardOtherWindowOf(path, own)) return false;
    trov::showErrorBox("Warning", trov::strprintf("%s is open in another window.\n"
                                                  "Close that window first, or save under another name.",
                                                  path.c_str()));
    return true;
}
