#include "util/playername.h"

namespace util::playername {

namespace {

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string cut(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // The byte at `end` starts the first character left out unless it continues one.
    while (end > 0 && isContinuationByte(text[end])) --end;
    return text.substr(0, end);
}

}  // namespace util::playername
