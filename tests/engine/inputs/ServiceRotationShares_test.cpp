// A converted rotation's shares taken from the service's fractions into the
// percentages of every rotation file, and nothing else of the file touched.

#include <gtest/gtest.h>

#include <string>

#include "engine/inputs/ServiceRotationShares.h"

namespace {

// Runs rotation texts through withServiceSharesInPercent and compares the whole result, so a lost
// tab or carriage return fails as surely as a wrong share. Shares of burning and shredding lines
// inside the Operations block are multiplied by 100; other lines must come back unchanged.
TEST(ServiceRotationShares, OnlyTheSharesOfOperationLinesBecomePercentages) {
    struct Case {
        const char* given;
        const char* taken;
    };
    // Shares may be parted by a blank or a comma and come back with a comma: {1 0.005} becomes
    // {100, 0.5}. One word among the shares leaves the whole line alone, so 0.25 beside "half"
    // stays. A line without its date numbers is not converted either.
    const Case cases[] = {
        {"10 20 1 1 Burning\t\t\t{0.5, 0.25}", "10 20 1 1 Burning\t\t\t{50, 25}"},
        {"10  1  2  1 Shredding {0.4}", "10  1  2  1 Shredding {40}"},
        {"10 1 2 1 Shredding {0.125}\r", "10 1 2 1 Shredding {12.5}\r"},
        {"10 20 1 1 Burning {1 0.005}", "10 20 1 1 Burning {100, 0.5}"},
        // No shares, or not a number: as they were.
        {"10 20 1 1 Burning {}", "10 20 1 1 Burning {}"},
        {"3 20 2 1 Burning\tResidueDef.BURNSPRING\t{}", "3 20 2 1 Burning\tResidueDef.BURNSPRING\t{}"},
        {"10 20 1 1 Burning {half, 0.25}", "10 20 1 1 Burning {half, 0.25}"},
        {"5 1 1 1 Cut-Annual CropDef.CORN {0.4}", "5 1 1 1 Cut-Annual CropDef.CORN {0.4}"},
        {"5 1 1 1 Residue-Removal-Frac ResidueDef.RAKE {0.3 0.6}", "5 1 1 1 Residue-Removal-Frac ResidueDef.RAKE {0.3 0.6}"},
        {"Burning {0.5, 0.25}", "Burning {0.5, 0.25}"},
    };
    for (const Case& c : cases) {
        const std::string given = std::string("Name = R\nOperations {\n") + c.given + "\n}\n";
        EXPECT_EQ(withServiceSharesInPercent(given), std::string("Name = R\nOperations {\n") + c.taken + "\n}\n")
            << c.given;
    }
}

// The same burning line stands in a comment, a description, a record block and the Operations
// block, and only the last is converted. OperationsDB must not be mistaken for Operations. The
// shredding line comes after the closing brace and has no final newline, and none may be added.
TEST(ServiceRotationShares, LinesOutsideTheOperationsBlockStay) {
    const std::string text =
        "# 10 20 1 1 Burning {0.5, 0.25}\n"
        "Description {\n10 20 1 1 Burning {0.5, 0.25}\n}\n"
        "OperationsDB {\n10 20 1 1 Burning {0.5, 0.25}\n}\n"
        "Operations {\n10 20 1 1 Burning {0.5, 0.25}\n}\n"
        "10 20 1 1 Shredding {0.4}";
    EXPECT_EQ(withServiceSharesInPercent(text),
              "# 10 20 1 1 Burning {0.5, 0.25}\n"
              "Description {\n10 20 1 1 Burning {0.5, 0.25}\n}\n"
              "OperationsDB {\n10 20 1 1 Burning {0.5, 0.25}\n}\n"
              "Operations {\n10 20 1 1 Burning {50, 25}\n}\n"
              "10 20 1 1 Shredding {0.4}");
}

}  // namespace
