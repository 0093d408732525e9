/*
 * Gives file access by name within one directory, with locate() turning each name into the base
 * directory and path that the platform's file service expects. The protected stored-content
 * helpers work on the raw file, and the public virtual methods are built on them, so a subclass
 * can transform content without repeating the file handling.
 */
#include "qvlib/io/directoryinterface.h"

namespace qvlib::io {

using platform::files::BaseDir;
using platform::files::Files;

std::pair<BaseDir, std::string> DirectoryInterface::locate(const std::string& name) const {
    // With the prefix "views/" the name "main" becomes "views/main" in the resources; the two are
    // joined as they are, hence the prefix's closing slash.
    if (const auto* prefix = std::get_if<std::string>(&dir_)) return {BaseDir::resources, *prefix + name};
    return {std::get<BaseDir>(dir_), name};
}

std::optional<std::filesystem::path> DirectoryInterface::getPathForFile(const std::string& name) const {
    const auto [dir, file] = locate(name);
    return Files::getInstance().pathFor(dir, file);
}

// Reads the whole file to find out, so true means that it could be read, and a large file costs a
// full read.
bool DirectoryInterface::fileExists(const std::string& name) const { return readStored(name).has_value(); }

std::optional<std::string> DirectoryInterface::readStored(const std::string& name) const {
    const auto [dir, file] = locate(name);
    return Files::getInstance().read(dir, file);
}

// "a\n\nb\n" gives "a", "" and "b": blank lines count, but the final line end adds no empty line.
// A maximum of 0 gives no lines.
std::vector<std::string> DirectoryInterface::readStoredLines(const std::string& name,
                                                             std::optional<std::size_t> maximum) const {
    std::vector<std::string> lines;
    const auto content = readStored(name);
    if (!content) return lines;
    std::size_t start = 0;
    while (start < content->size() && (!maximum || lines.size() < *maximum)) {
        const auto end = content->find('\n', start);
        lines.push_back(content->substr(start, end == std::string::npos ? std::string::npos : end - start));
        // The last line had no line end, so there is nothing after it.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool DirectoryInterface::writeStored(const std::string& name, const std::string& content) {
    const auto [dir, file] = locate(name);
    return Files::getInstance().write(dir, file, content);
}

bool DirectoryInterface::appendStored(const std::string& name, const std::string& content) {
    const auto [dir, file] = locate(name);
    return Files::getInstance().append(dir, file, content);
}

std::optional<std::string> DirectoryInterface::getFileContents(const std::string& name) const {
    return readStored(name);
}

std::vector<std::string> DirectoryInterface::readLines(const std::string& name,
                                                       std::optional<std::size_t> maximum) const {
    return readStoredLines(name, maximum);
}

void DirectoryInterface::createFileAndWriteContent(const std::string& name, const std::string& text) {
    writeStored(name, text);
}

void DirectoryInterface::appendToFile(const std::string& name, const std::string& text) {
    // A failed append falls back to writing the file anew, through the virtual method so that a
    // subclass's transformation still applies.
    if (!appendStored(name, text)) createFileAndWriteContent(name, text);
}

void DirectoryInterface::appendLineToFile(const std::string& name, const std::string& text) {
    // This call is virtual, so a subclass may encode the text, while the line end below is stored
    // raw and keeps separating the lines.
    appendToFile(name, text);
    if (!appendStored(name, "\n")) writeStored(name, "\n");
}

void DirectoryInterface::deleteFile(const std::string& name) {
    const auto [dir, file] = locate(name);
    Files::getInstance().remove(dir, file);
}

// Rewrites the file from its raw lines, so encoded lines stay encoded. "a\nb\nc\n" with a count of
// 1 becomes "b\nc"; a count at or beyond the number of lines writes empty content.
void DirectoryInterface::deleteLines(const std::string& name, std::size_t count) {
    const auto lines = readStoredLines(name, std::nullopt);
    std::string rest;
    for (std::size_t i = count; i < lines.size(); ++i) {
        if (i > count) rest += '\n';
        rest += lines[i];
    }
    writeStored(name, rest);
}

}  // namespace qvlib::io
