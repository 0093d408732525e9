/*
 * Overrides the content methods of the directory interface so that text is encoded before it is
 * stored and decoded after it is read. The inherited stored-content helpers do the file access and
 * see only the encoded form.
 */
#include "qvlib/io/crypteddirectoryinterface.h"

#include "qvlib/logging/debuglogger.h"
#include "qvlib/utils/crypt.h"

namespace qvlib::io {

namespace crypt = utils::crypt;

std::optional<std::string> CryptedDirectoryInterface::getFileContents(const std::string& name) const {
    const auto content = readStored(name);
    if (!content) return std::nullopt;
    return crypt::decrypt(*content, key_);
}

std::vector<std::string> CryptedDirectoryInterface::readLines(const std::string& name,
                                                              std::optional<std::size_t> maximum) const {
    auto lines = readStoredLines(name, maximum);
    // Each stored line is decoded on its own, so `maximum` counts encoded lines in the file.
    for (auto& line : lines) line = crypt::decrypt(line, key_);
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(3, logger.aspect("ASPECT_INIT"), 3, {"crypt readLines", Value(lines)});
    return lines;
}

void CryptedDirectoryInterface::createFileAndWriteContent(const std::string& name, const std::string& text) {
    writeStored(name, crypt::encrypt(text, key_));
}

void CryptedDirectoryInterface::appendToFile(const std::string& name, const std::string& text) {
    // The fallback passes the plain text because createFileAndWriteContent() encodes it itself;
    // passing the encoded text would encode it twice.
    if (!appendStored(name, crypt::encrypt(text, key_))) createFileAndWriteContent(name, text);
}

}  // namespace qvlib::io
