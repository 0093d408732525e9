/*
 * Turns a base directory and a relative name into a full path, then reads, lists or changes what
 * lies there. Reading operations resolve the name through pathFor; changing ones go through
 * writablePath first, which adds stricter checks and then calls pathFor. The shared state is the
 * table of four roots, set in the constructor and replaceable with setRoot. Whole-file writes end
 * in writeAtomicallyOrFail, while append writes to the file in place. Failures come back as false
 * or an empty optional rather than as the reason, which goes to the log.
 */
#include "platform/files/files.h"

#include "platform/singleton.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "build_flags.h"
#include "platform/log.h"

namespace platform::files {

namespace fs = std::filesystem;

namespace {

using FilesSlot = platform::Singleton<Files, platform::SingletonTier::engine>;

const char* gameFolder() { return build_flags::kestrune ? "kestrune" : "zorvane"; }

// An XDG variable counts only when it holds an absolute path; a relative or empty value falls
// through to HOME. With HOME=/home/u, no XDG_DATA_HOME and the kestrune build, documents become
// /home/u/.local/share/kestrune.
fs::path userDir(const char* xdgVariable, const char* homeFallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg == '/') return fs::path(xdg) / gameFolder();
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / homeFallback / gameFolder();
    return fs::temp_directory_path() / gameFolder();
}

// The shipped resource when it exists, else the build's made one of the same name when that exists.
fs::path shippedOrMade(const fs::path& shipped, const fs::path& name) {
    // With an error code these lookups don't throw; a path that can't be examined counts as
    // absent. When neither file exists the shipped path is returned, so callers still get a path
    // and find out on opening it.
    std::error_code ec;
    if (fs::exists(shipped, ec)) return shipped;
    const fs::path made = fs::path(build_flags::generatedResourceDir) / name;
    return fs::exists(made, ec) ? made : shipped;
}

std::string errorText() { return std::strerror(errno); }

// Whether name stays inside its directory: relative, no ".." part, no NUL byte.
bool isSafeName(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return false;
    const fs::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compared part by part, so "a..b" passes while "a/../b" is refused although it would end up
    // inside. The empty name has no parts and passes.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// A NUL byte is spelled out as a backslash and a zero, so a name refused for it can be read in the
// log.
std::string printable(std::string_view name) {
    std::string text;
    for (char c : name) {
        if (c == '\0') {
            text += "\\0";
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

const char* baseDirName(BaseDir dir) {
    switch (dir) {
        case BaseDir::documents: return "documents";
        case BaseDir::resources: return "resources";
        case BaseDir::temporary: return "temporary";
        case BaseDir::caches: return "caches";
    }
    return "";
}

Files::Files() {
    // The enum value is the index into roots_, so a new BaseDir needs a larger array as well as a
    // line here.
    roots_[int(BaseDir::documents)] = userDir("XDG_DATA_HOME", ".local/share");
    roots_[int(BaseDir::resources)] = build_flags::resourceDir;
    roots_[int(BaseDir::temporary)] = fs::temp_directory_path() / gameFolder();
    roots_[int(BaseDir::caches)] = userDir("XDG_CACHE_HOME", ".cache");
}

Files& Files::getInstance() {
    // The lambda is written inside a member because the constructor is private.
    return FilesSlot::get([] { return new Files(); });
}

void Files::resetForTests() {
    // The process id keeps test processes running at the same time out of each other's folders.
    // Resources aren't redirected: they keep the build's folder.
    const fs::path testRoot = fs::temp_directory_path() / ("kestrune-test-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(testRoot, ignored);
    std::unique_ptr<Files> files(new Files());
    files->setRoot(BaseDir::documents, testRoot / "documents");
    files->setRoot(BaseDir::temporary, testRoot / "temporary");
    files->setRoot(BaseDir::caches, testRoot / "caches");
    FilesSlot::install(std::move(files));
}

void Files::setRoot(BaseDir dir, fs::path root) { roots_[int(dir)] = std::move(root); }

const fs::path& Files::root(BaseDir dir) const { return roots_[int(dir)]; }

std::optional<fs::path> Files::pathFor(BaseDir dir, std::string_view name) const {
    if (!isSafeName(name)) {
        log(LogLevel::error, std::string("refused file name outside the ") + baseDirName(dir) +
                                 " directory: \"" + printable(name) + "\"");
        return std::nullopt;
    }
    if (name.empty()) return root(dir);
    const fs::path path = root(dir) / fs::path(std::string(name));
    return dir == BaseDir::resources ? shippedOrMade(path, fs::path(std::string(name))) : path;
}

// Starts from the build's folder, not from the root table, so setRoot on resources doesn't affect
// it.
fs::path resourcePath(const fs::path& name) {
    if (name.is_absolute()) return name;
    return shippedOrMade(fs::path(build_flags::resourceDir) / name, name);
}

std::optional<fs::path> Files::writablePath(BaseDir dir, std::string_view name) const {
    if (dir == BaseDir::resources) {
        log(LogLevel::error, "refused to change the read-only resources: \"" + printable(name) + "\"");
        return std::nullopt;
    }
    // pathFor takes the empty name as the directory itself, which must not become the target of a
    // write or a remove.
    if (name.empty()) {
        log(LogLevel::error, std::string("refused an empty file name in the ") + baseDirName(dir) + " directory");
        return std::nullopt;
    }
    return pathFor(dir, name);
}

bool Files::exists(BaseDir dir, std::string_view name) const {
    const auto path = pathFor(dir, name);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

std::optional<std::string> Files::read(BaseDir dir, std::string_view name) const {
    const auto path = pathFor(dir, name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    // A file that can't be opened gives nothing without a log line; an empty file gives an empty
    // string.
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        log(LogLevel::error, "could not read " + path->string());
        return std::nullopt;
    }
    return std::move(content).str();
}

bool Files::write(BaseDir dir, std::string_view name, std::string_view content) {
    const auto path = writablePath(dir, name);
    return path && writeAtomically(*path, content);
}

bool Files::append(BaseDir dir, std::string_view name, std::string_view content) {
    const auto path = writablePath(dir, name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    std::ofstream out(*path, std::ios::binary | std::ios::app);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    // One check covers opening, writing and flushing, because a stream that failed to open stays
    // failed. It also catches a folder that could not be created above.
    if (!out) {
        log(LogLevel::error, "could not append to " + path->string());
        return false;
    }
    return true;
}

bool Files::remove(BaseDir dir, std::string_view name) {
    const auto path = writablePath(dir, name);
    if (!path) return false;
    std::error_code ec;
    // A missing file is no error here: the result is false and nothing is logged.
    const bool removed = fs::remove(*path, ec);
    if (ec) log(LogLevel::error, "could not remove " + path->string() + ": " + ec.message());
    return removed;
}

std::optional<std::vector<Entry>> Files::list(BaseDir dir, std::string_view name) const {
    const auto path = pathFor(dir, name);
    std::error_code ec;
    if (!path || !fs::is_directory(*path, ec)) return std::nullopt;
    std::vector<Entry> entries;
    for (const auto& item : fs::directory_iterator(*path, ec)) {
        entries.push_back({item.path().filename().string(), item.is_directory(ec)});
    }
    if (ec) {
        log(LogLevel::error, "could not list " + path->string() + ": " + ec.message());
        return std::nullopt;
    }
    // Directory iteration has no set order. The comparison is by character value, so "B" comes
    // before "a".
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

bool Files::createFolder(BaseDir dir, std::string_view name) {
    const auto path = writablePath(dir, name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // A folder that already exists counts as success.
    if (ec || !fs::is_directory(*path, ec)) {
        log(LogLevel::error, "could not create the folder " + path->string());
        return false;
    }
    return true;
}

bool writeAtomically(const fs::path& path, std::string_view content, fs::perms permissions) {
    const auto failure = writeAtomicallyOrFail(path, content, permissions);
    if (failure) log(LogLevel::error, *failure);
    return !failure;
}

std::optional<std::string> writeAtomicallyOrFail(const fs::path& path, std::string_view content, fs::perms permissions) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::string temp = path.string();
    temp += ".XXXXXX";
    // mkstemp replaces the X's in temp with the name it created. The file sits beside the target
    // because rename can't cross file systems.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return "could not write " + path.string() + ": " + errorText();
    bool ok = ::fchmod(fd, static_cast<mode_t>(permissions)) == 0;
    // write may take only part: of 10 bytes, if 6 go out, the next round sends the remaining 4. An
    // interrupted call is repeated, and empty content skips the loop.
    for (std::size_t done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // The data is flushed to disk before the rename, so the final name doesn't point at content
    // still unwritten after a crash.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (ok) return std::nullopt;
    std::string failure = "could not write " + path.string() + ": " + errorText();
    ::unlink(temp.c_str());
    return failure;
}

}  // namespace platform::files
