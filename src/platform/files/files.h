// The app's base directories (documents, resources, temporary, caches) and the file operations
// on names inside them. A name is a relative path ("img/card.png"); a name that could leave its
// directory (a ".." part, an absolute path, a NUL byte) is refused with a logged error.
//
// Defaults: documents in the user's data directory ($XDG_DATA_HOME or ~/.local/share, then the
// game's folder), caches in $XDG_CACHE_HOME or ~/.cache, temporary under the system's temporary
// directory, resources in the build's resource folder. Folders are created when first written.
// The resources directory is read-only: writes there are refused. A resource that the shipped
// folder lacks is looked up in the folder where the build puts the resources it makes (the skin's
// pictures), so both read as one directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

enum class BaseDir { documents, resources, temporary, caches };

const char* baseDirName(BaseDir dir);

struct Entry {
    std::string name;
    bool isDirectory = false;
};

class Files {
public:
    static Files& getInstance();
    // Points every writable directory at a fresh folder of this process under the temporary
    // directory (removing the previous one), so no test touches the user's data.
    static void resetForTests();

    void setRoot(BaseDir dir, std::filesystem::path root);
    const std::filesystem::path& root(BaseDir dir) const;

    // The full path of name in dir; nothing (and an error line) when the name is not safe.
    // The empty name is the directory itself.
    std::optional<std::filesystem::path> pathFor(BaseDir dir, std::string_view name) const;

    bool exists(BaseDir dir, std::string_view name) const;
    std::optional<std::string> read(BaseDir dir, std::string_view name) const;
    // Replaces the file's content at once: the text goes to a temporary file that is renamed
    // over the old one, so a crash leaves the old or the new content, never a mix.
    bool write(BaseDir dir, std::string_view name, std::string_view content);
    bool append(BaseDir dir, std::string_view name, std::string_view content);
    bool remove(BaseDir dir, std::string_view name);
    // The entries of a folder, sorted by name; nothing when it is not a folder.
    std::optional<std::vector<Entry>> list(BaseDir dir, std::string_view name = {}) const;
    bool createFolder(BaseDir dir, std::string_view name);

private:
    Files();
    std::optional<std::filesystem::path> writablePath(BaseDir dir, std::string_view name) const;

    std::filesystem::path roots_[4];
};

// The file of a resource name (a relative path): in the shipped resources folder, else in the
// build's made resources; the shipped folder's path when neither holds it. An absolute path
// stays as it is.
std::filesystem::path resourcePath(const std::filesystem::path& name);

// Writes content to path through a temporary file in the same folder and a rename, creating the
// folder when missing; the file gets the given permissions. Answers why it failed, or nothing;
// it logs nothing, so it may run on the worker thread.
std::optional<std::string> writeAtomicallyOrFail(const std::filesystem::path& path, std::string_view content,
                                                  std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                                                       std::filesystem::perms::owner_write |
                                                                                       std::filesystem::perms::group_read |
                                                                                       std::filesystem::perms::others_read);
// The same, logging and returning false on failure.
bool writeAtomically(const std::filesystem::path& path, std::string_view content,
                     std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_write |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);

}  // namespace platform::files
