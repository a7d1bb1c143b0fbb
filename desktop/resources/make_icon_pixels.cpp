// Build step: writes the kept renderings of our pictures (icons/<side>/<name>.png)
// as a C++ source of premultiplied pixels, which the program draws without
// decoding anything.
// Usage: make_icon_pixels <output.cpp> <icons folder>

#include <QDir>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <string>

// Walks the subfolders named by a number and gathers two texts in step: one pixel array per
// picture, and a table row that points to it, tied together by the running count. The output file
// is opened only after every picture has been read, so a picture of the wrong size leaves an
// earlier output untouched. The exit code is 2 for wrong arguments, 1 for a bad picture, no
// pictures or a failed write, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon_pixels <output.cpp> <icons folder>\n");
        return 2;
    }
    std::string arrays, table;
    int count = 0;
    // One folder per side, named by it.
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    for (const QString& folder : icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        bool isSide = false;
        // A folder named "24" gives side 24; a name such as "24px" does not convert and is passed
        // over.
        const int side = folder.toInt(&isSide);
        if (!isSide) continue;
        const QDir dir(icons.filePath(folder));
        for (const QString& file : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
            const QImage image =
                QImage(dir.filePath(file)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // In a folder such as 16, a picture that could not be loaded is a null image of 0x0
            // and stops the run here, before its rows are read.
            if (image.size() != QSize(side, side)) {
                std::fprintf(stderr, "make_icon_pixels: %s is not %dx%d\n", qPrintable(dir.filePath(file)), side,
                             side);
                return 1;
            }
            arrays += "const std::uint32_t kPixels" + std::to_string(count) + "[] = {";
            for (int y = 0; y < side; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < side; ++x) {
                    char word[16];
                    // The comma goes before each pixel but the first, so the list needs no
                    // trimming. Opaque red comes out as 0xffff0000, alpha in the top byte.
                    std::snprintf(word, sizeof word, "%s0x%08x", (x || y) ? "," : "", row[x]);
                    arrays += word;
                }
                arrays += '\n';
            }
            arrays += "};\n";
            // Dropping the four characters of ".png" leaves the lookup name: "soil-layer.png" in
            // folder 24 becomes a row with "soil-layer" and 24.
            table += "    {\"" + file.chopped(4).toStdString() + "\", " + std::to_string(side) + ", kPixels" +
                     std::to_string(count) + "},\n";
            ++count;
        }
    }
    // An empty table could not be compiled.
    if (count == 0) {
        std::fprintf(stderr, "make_icon_pixels: no renderings in %s\n", argv[2]);
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by make_icon_pixels from desktop/resources/icons/<side>/<name>.png.\n"
        << "#include \"desktop/resources/OwnIconPixels.h\"\n\n"
        << "namespace trov::resources {\n\nnamespace {\n\n"
        << arrays << "\n}  // namespace\n\n"
        << "const OwnIconPixels kOwnIconPixels[] = {\n"
        << table << "};\n"
        << "const std::size_t kOwnIconPixelCount = " << count << ";\n\n"
        << "}  // namespace trov::resources\n";
    // Closing flushes the buffered text, so the check after it also catches a write that fails
    // only now, as well as a file that never opened.
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_icon_pixels: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
