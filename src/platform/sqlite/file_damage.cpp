#include "platform/sqlite/file_damage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace platform::sqlite {

namespace {

namespace fs = std::filesystem;

// The write-ahead log's header: magic, format version, page size, checkpoint sequence, two
// salts and a checksum of the first 24 bytes, each a big-endian 32-bit word.
constexpr std::size_t walHeaderSize = 32;
constexpr std::uint32_t walMagic = 0x377f0682;  // the low bit tells the byte order of the checksums
constexpr std::uint32_t walVersion = 3007000;

using Header = std::array<unsigned char, walHeaderSize>;

std::uint32_t bigEndianAt(const Header& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

std::uint32_t wordAt(const Header& bytes, std::size_t at, bool bigEndian) {
    if (bigEndian) return bigEndianAt(bytes, at);
    return std::uint32_t{bytes[at + 3]} << 24 | std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 |
           bytes[at];
}

bool isWalHeader(const Header& header) {
    const std::uint32_t magic = bigEndianAt(header, 0);
    const std::uint32_t pageSize = bigEndianAt(header, 8);
    if ((magic & ~1u) != walMagic || bigEndianAt(header, 4) != walVersion) return false;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
    const bool bigEndian = (magic & 1u) != 0;
    std::uint32_t first = 0, second = 0;
    for (std::size_t at = 0; at < 24; at += 8) {
        first += wordAt(header, at, bigEndian) + second;
        second += wordAt(header, at + 4, bigEndian) + first;
    }
    return first == bigEndianAt(header, 24) && second == bigEndianAt(header, 28);
}

std::optional<std::uintmax_t> regularFileSize(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

// A database file holds whole pages of the size its header names, so one cut inside a page has
// lost what followed (SQLite reads the missing part as zeros). A file without the header's magic
// is left to SQLite, which tells it is no database.
std::optional<std::string> cutShort(const fs::path& path, std::uintmax_t size) {
    static constexpr char magic[] = "SQLite format 3";
    std::array<unsigned char, 100> header{};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < sizeof magic || !std::equal(magic, magic + sizeof magic, header.begin())) return std::nullopt;
    const std::string cut = "the file is cut short (" + std::to_string(size) + " bytes, ";
    if (got < header.size()) return cut + "less than its header)";
    const std::uint32_t field = std::uint32_t{header[16]} << 8 | header[17];
    const std::uint32_t pageSize = field == 1 ? 65536 : field;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize == 0) return std::nullopt;
    return cut + "not a whole number of its " + std::to_string(pageSize) + "-byte pages)";
}

}  // namespace

std::optional<std::string> damageBeforeOpen(const fs::path& path) {
    const auto size = regularFileSize(path);
    if (!size) return std::nullopt;
    if (*size == 0) return "the file is empty";
    if (auto cut = cutShort(path, *size)) return cut;
    const fs::path wal = path.string() + "-wal";
    const auto walSize = regularFileSize(wal);
    if (!walSize || *walSize == 0) return std::nullopt;
    Header header{};
    std::ifstream in(wal, std::ios::binary);
    if (*walSize < walHeaderSize || !in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !isWalHeader(header)) {
        return "its write-ahead log " + wal.filename().string() + " is damaged";
    }
    return std::nullopt;
}

}  // namespace platform::sqlite
