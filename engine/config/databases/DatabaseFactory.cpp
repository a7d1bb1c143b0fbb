/*
 * Turns a type code into a new object of the matching database class, handing name, path, flag and
 * load unchanged to its constructor. The caller owns the result and uses it through the Database
 * base, whose virtual destructor makes deletion through that base correct.
 */
#include "engine/config/databases/DatabaseFactory.h"

#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"

// These numbers are the ones the kind tests in Database compare with, so both must change
// together: code 4 makes an IrrDB, and isIrrDB tests for 4.
std::unique_ptr<Database> createDatabase(int typeCode, std::string_view name, std::string_view path, int flag,
                                         bool load) {
    switch (typeCode) {
        case 0: return std::make_unique<CropDB>(name, path, flag, load);
        case 1: return std::make_unique<OperationsDB>(name, path, flag, load);
        case 2: return std::make_unique<IniDB>(name, path, flag, load);
        case 3: return std::make_unique<RangeDB>(name, path, flag, load);
        case 4: return std::make_unique<IrrDB>(name, path, flag, load);
        case 5: return std::make_unique<ContourDB>(name, path, flag, load);
        case 6: return std::make_unique<DrainDB>(name, path, flag, load);
        case 7: return std::make_unique<ResidueDB>(name, path, flag, load);
        case 8: return std::make_unique<GrazeDB>(name, path, flag, load);
        case 9: return std::make_unique<IniRangeDB>(name, path, flag, load);
        case 10: return std::make_unique<ChannelDB>(name, path, flag, load);
        case 11: return std::make_unique<ImpoundDB>(name, path, flag, load);
        case 12: return std::make_unique<DailyIrrDB>(name, path, flag, load);
        // A code such as 13 or -1 ends here without an exception, so callers must test the pointer
        // before using it.
        default: return nullptr;
    }
}
