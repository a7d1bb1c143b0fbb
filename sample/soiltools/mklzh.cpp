// Writes an LZH archive of stored (-lh0-) entries from the files given, for the
// sample soil archives: the repository holds the soil files as text and the
// build packs them, since the archiver on this machine only unpacks.
//
//   mklzh <archive> <file>...     entries are named by the files' own names

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The CRC of LZH archives (CRC-16, polynomial 0xA001, start 0).
std::uint16_t crc16(const std::string& data) {
    std::uint16_t crc = 0;
    for (const unsigned char c : data) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A level-0 header followed by the stored data.
std::string entry(const std::string& name, const std::string& data) {
    std::string body = "-lh0-";
    put32(body, static_cast<std::uint32_t>(data.size()));
    put32(body, static_cast<std::uint32_t>(data.size()));
    put16(body, 0x6000);                      // 12:00:00
    put16(body, ((2020 - 1980) << 9) | (1 << 5) | 15);  // 15 January 2020
    body.push_back(0x20);                     // archive attribute
    body.push_back(0);                        // header level 0
    body.push_back(static_cast<char>(name.size()));
    body += name;
    put16(body, crc16(data));
    unsigned sum = 0;
    for (const unsigned char c : body) sum += c;
    std::string out;
    out.push_back(static_cast<char>(body.size()));
    out.push_back(static_cast<char>(sum & 0xFF));
    return out + body + data;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mklzh <archive> <file>...\n");
        return 2;
    }
    std::string archive;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "mklzh: cannot read %s\n", argv[i]);
            return 1;
        }
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = std::filesystem::path(argv[i]).filename().string();
        if (name.size() > 200) return 1;
        archive += entry(name, data);
    }
    archive.push_back(0);  // end of archive
    const std::string temp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << archive;
        if (!out.flush()) return 1;
    }
    std::error_code ec;
    std::filesystem::rename(temp, argv[1], ec);
    return ec ? 1 : 0;
}
