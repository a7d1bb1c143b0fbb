/*
 * Loads real shared libraries through DynamicLibrary: the math library by bare name, and a zip
 * extension by its path. Functions are looked up by symbol name and called, so the type given to
 * function<> must match the real signature. In the zip test one interface object writes an archive
 * and reads it back, so create, addFile and close come before open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "platform/core/DynamicLibrary.h"
#include "platform/core/ZipApi.h"
#include "support/TestSupport.h"

using trov::DynamicLibrary;

namespace {
const std::string kZipLibrary = std::string(TROV_PROGRAM_DIR) + "/maptrovzlib.so";
}

TEST(DynamicLibrary, LoadsByNameFindsFunctionsAndMoves) {
    DynamicLibrary math("libm.so.6");
    ASSERT_TRUE(math.isLoaded()) << math.lastError();
    auto* cosine = math.function<double(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(math.symbol("no_such_symbol_here"), nullptr);

    DynamicLibrary moved(std::move(math));
    // The move empties the source: it counts as not loaded and its lookups give null.
    EXPECT_FALSE(math.isLoaded());
    EXPECT_EQ(math.symbol("cos"), nullptr);
    EXPECT_NE(moved.symbol("cos"), nullptr);
    moved.unload();
    EXPECT_FALSE(moved.isLoaded());
}

TEST(DynamicLibrary, MissingLibraryIsNotLoadedAndSaysWhy) {
    for (const char* name : {"no-such-library.so", "/no/such/folder/x.so"}) {
        DynamicLibrary lib(name);
        EXPECT_FALSE(lib.isLoaded()) << name;
        EXPECT_FALSE(lib.lastError().empty()) << name;
        EXPECT_EQ(lib.symbol("initZip"), nullptr) << name;
    }
}

// The zip extension by path: its interface object cuts entry names to the
// caller's buffer instead of writing past it.
TEST(DynamicLibrary, ZipExtensionKeepsNamesInsideTheCallersBuffer) {
    DynamicLibrary lib(kZipLibrary);
    ASSERT_TRUE(lib.isLoaded()) << lib.lastError();
    auto* init = lib.function<InitZipFunction>("initZip");
    ASSERT_NE(init, nullptr);
    // The object's code lives in the library, so lib has to stay loaded for as long as api is
    // used.
    ZipApi* api = init();
    ASSERT_NE(api, nullptr);
    testing_support::TempDir tmp;
    const std::string zip = (tmp / "names.zip").string();
    const std::string file = std::string(TROV_SOURCE_DIR) + "/CMakeLists.txt";  // entry "CMakeLists.txt"
    ASSERT_TRUE(api->create(zip.c_str()));
    ASSERT_TRUE(api->addFile(file.c_str()));
    ASSERT_TRUE(api->close());
    ASSERT_TRUE(api->open(zip.c_str()));

    char buffer[8];
    std::memset(buffer, 'X', sizeof buffer);
    // A size of 5 holds four characters and the terminator, so "CMakeLists.txt" becomes "CMak" and
    // buffer[5] keeps its 'X'.
    const char* name = api->firstEntry(buffer, 5);
    ASSERT_EQ(name, buffer);
    EXPECT_STREQ(name, "CMak");
    EXPECT_EQ(buffer[5], 'X');
    EXPECT_EQ(api->firstEntry(buffer, 0), nullptr);
    // The archive has a single entry, so nothing follows it.
    EXPECT_EQ(api->nextEntry(buffer, sizeof buffer), nullptr);
    EXPECT_TRUE(api->close());
    EXPECT_FALSE(api->close());
    api->release();
}
