// The directory interface with every content Base64-encoded on the way to the file and decoded on
// the way back; written line by line, the file holds one encoded text per line. This is an
// encoding, not encryption: never store secrets through it.
#pragma once

#include "qvlib/io/directoryinterface.h"

namespace qvlib::io {

class CryptedDirectoryInterface : public DirectoryInterface {
public:
    CryptedDirectoryInterface(platform::files::BaseDir dir, std::string key)
        : DirectoryInterface(dir), key_(std::move(key)) {}
    CryptedDirectoryInterface(std::string resourcePrefix, std::string key)
        : DirectoryInterface(std::move(resourcePrefix)), key_(std::move(key)) {}

    std::optional<std::string> getFileContents(const std::string& name) const override;
    std::vector<std::string> readLines(const std::string& name,
                                       std::optional<std::size_t> maximum = std::nullopt) const override;
    void createFileAndWriteContent(const std::string& name, const std::string& text) override;
    void appendToFile(const std::string& name, const std::string& text) override;

private:
    std::string key_;
};

}  // namespace qvlib::io
