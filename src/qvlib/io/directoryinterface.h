// A small file interface over one base directory: existence, whole-file and line-wise reading,
// writing, appending and deleting by file name. The directory is one of the platform's base
// directories, or a folder prefix inside the app's resources ("views/"), which are read-only.
// No operation fails loudly: unreadable files read as absent or empty, failed writes change
// nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/files/files.h"

namespace qvlib::io {

using Directory = std::variant<platform::files::BaseDir, std::string>;

class DirectoryInterface {
public:
    explicit DirectoryInterface(platform::files::BaseDir dir) : dir_(std::in_place_type<platform::files::BaseDir>, dir) {}
    // A folder prefix inside the resources, ending in "/".
    explicit DirectoryInterface(std::string resourcePrefix)
        : dir_(std::in_place_type<std::string>, std::move(resourcePrefix)) {}
    virtual ~DirectoryInterface() = default;

    std::optional<std::filesystem::path> getPathForFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    virtual std::optional<std::string> getFileContents(const std::string& name) const;
    // The file's lines without their line ends, at most `maximum` of them; empty when missing.
    virtual std::vector<std::string> readLines(const std::string& name,
                                               std::optional<std::size_t> maximum = std::nullopt) const;
    virtual void createFileAndWriteContent(const std::string& name, const std::string& text);
    virtual void appendToFile(const std::string& name, const std::string& text);
    // appendToFile(text), then a plain "\n".
    void appendLineToFile(const std::string& name, const std::string& text);
    void deleteFile(const std::string& name);
    // Drops the first `count` stored lines; the rest stay, joined by "\n" without a final one.
    void deleteLines(const std::string& name, std::size_t count);
    const Directory& getDir() const { return dir_; }

protected:
    // The stored content, as it is in the file.
    std::optional<std::string> readStored(const std::string& name) const;
    std::vector<std::string> readStoredLines(const std::string& name, std::optional<std::size_t> maximum) const;
    bool writeStored(const std::string& name, const std::string& content);
    bool appendStored(const std::string& name, const std::string& content);

private:
    // The base directory and the name inside it.
    std::pair<platform::files::BaseDir, std::string> locate(const std::string& name) const;

    Directory dir_;
};

}  // namespace qvlib::io
