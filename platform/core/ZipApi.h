#pragma once
// The interface object of the zip extension library ("maptrovzlib"). The
// library makes it in initZip; callers use it through these ten operations,
// whose order is fixed (the library and its callers are built apart), and hand
// it back with release(), never with delete.

#include <cstddef>

class ZipApi {
public:
    // Creates the zip file and opens it for adding; false when it cannot be written.
    virtual bool create(const char* zipPath) = 0;
    // Closes the archive open for adding or for reading.
    virtual bool close() = 0;
    // Adds one file; the entry keeps the file's relative folder.
    virtual bool addFile(const char* path) = 0;
    // Not used by the programs; holds its place.
    virtual bool reserved3(const char* argument) = 0;
    // Opens an existing zip file for reading.
    virtual bool open(const char* zipPath) = 0;
    // The object frees itself.
    virtual void release() = 0;
    // The first or next entry's name, written NUL-terminated into the caller's
    // buffer of the given size (cut to fit); null when there is none.
    virtual const char* firstEntry(char* buffer, std::size_t size) = 0;
    virtual const char* nextEntry(char* buffer, std::size_t size) = 0;
    // Not used by the programs; holds its place.
    virtual int reserved8(const char* argument) = 0;
    // Writes the entry below the destination folder under its relative name.
    virtual bool extract(const char* entryName, const char* destinationFolder) = 0;

protected:
    virtual ~ZipApi() = default;
};

// The library's one export, "initZip": a new interface object, or null.
extern "C" {
using InitZipFunction = ZipApi*();
}
