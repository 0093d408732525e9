// Every `#include "…"` of src/ points at its own layer or a lower one of the layer table in
// docs/architecture.md (section "Layers"), unless the table's exceptions list it; and each layer's
// library in src/CMakeLists.txt is declared with the paths of its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Paths are relative to src/ with forward slashes. Folder keys keep their trailing slash, which
// stops "low/" from matching "lowly/g.h".
struct LayerTable {
    std::map<std::string, int> folders;  // "ui/common/" -> layer
    std::map<std::string, int> modules;  // module path without extension ("util/rewardutil") -> layer
    // Stays empty without a `*` row; a top-level file with no module row then has no layer and is
    // reported.
    std::optional<int> otherTopLevel;    // the `*` row
    std::set<std::pair<std::string, std::string>> exceptions;  // {file, include}
    // Holds the names of the row as written, so they can be compared directly with the paths in
    // CMake.
    std::map<std::string, std::set<std::string>> libraries;    // "ui_base" -> {"ui/common/", "ui/layouts/"}
};

// Text outside the backticks is dropped. The pattern needs at least one character between them, so
// no returned name is empty and callers may use back().
std::vector<std::string> backticked(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex quoted("`([^`]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

// The row must start with "|", which is cut off first. A closing "|" at the very end adds no cell,
// as getline yields nothing after the last separator: "| 1 | `low/` |" gives two cells.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream stream(row.substr(1));
    for (std::string cell; std::getline(stream, cell, '|');) cells.push_back(cell);
    return cells;
}

// Reads the rows of the section "## Layers": `| N | paths | library | … |` is a layer, `| `file` | `include` | why |`
// a sanctioned exception.
LayerTable parseLayerTable(const std::string& markdown) {
    LayerTable table;
    std::stringstream lines(markdown);
    bool inSection = false;
    static const std::regex layerNumber(R"(\s*(\d+)\s*)");
    for (std::string line; std::getline(lines, line);) {
        // A deeper heading such as "### Notes" doesn't begin with "## ", so it leaves the section
        // open; the next "## " heading closes it.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Layers";
        if (!inSection || line.rfind("|", 0) != 0) continue;
        const auto cells = cellsOf(line);
        if (cells.size() < 2) continue;
        std::smatch number;
        // The whole cell must be a number. Header and "---" rows fail here, and then drop out
        // below because they hold no backticked names.
        if (std::regex_match(cells[0], number, layerNumber)) {
            const int layer = std::stoi(number[1]);
            std::set<std::string>* library = nullptr;
            // A library is read only from rows of four or more cells, as the first word of the
            // third. The pointer stays valid while the rows are read, because std::map doesn't
            // move its elements.
            if (cells.size() > 3) {
                std::stringstream name(cells[2]);
                std::string word;
                if (name >> word) library = &table.libraries[word];
            }
            for (const auto& name : backticked(cells[1])) {
                if (name == "*") table.otherTopLevel = layer;
                else if (name.back() == '/') table.folders[name] = layer;
                else table.modules[name] = layer;
                if (library) library->insert(name);
            }
        } else if (const auto file = backticked(cells[0]), include = backticked(cells[1]);
                   file.size() == 1 && include.size() == 1) {
            table.exceptions.insert({file[0], include[0]});
        }
    }
    return table;
}

// The layer of a path under src/: its module's row, else the longest folder entry, else the row
// of the other top-level files.
std::optional<int> layerOf(const LayerTable& table, const std::string& path) {
    // Dropping the extension lets one module row cover both header and source: "identity.h" and
    // "identity.cpp" both look up "identity". The match is on the whole path, not a prefix.
    const auto module = table.modules.find(fs::path(path).replace_extension().generic_string());
    if (module != table.modules.end()) return module->second;
    std::optional<int> layer;
    std::size_t matched = 0;
    for (const auto& [folder, number] : table.folders) {
        // The longest match wins whatever the map order: "ui/common/d.h" matches "ui/" (3
        // characters) and "ui/common/" (10), so it gets the layer of the latter.
        if (path.rfind(folder, 0) == 0 && folder.size() > matched) layer = number, matched = folder.size();
    }
    // A path inside a folder that no row covers has no layer; the `*` row is a fallback for paths
    // without a slash.
    if (layer || path.find('/') != std::string::npos) return layer;
    return table.otherTopLevel;
}

// One complaint per file of src/ outside every layer and per include that points upward.
// `read` gives a file's text by its path under src/; `exists` tells whether src/ holds a path.
template <typename Read, typename Exists>
std::vector<std::string> violations(const LayerTable& table, const std::vector<std::string>& files, Read read,
                                    Exists exists) {
    // Complaints keep the order of `files` and, within a file, of its lines. A file without a
    // layer gets a single complaint and its includes are not looked at.
    std::vector<std::string> found;
    // Spaces are allowed around "#", and only the quoted form matches, so <vector> is passed over.
    // Being tied to the line start, it also ignores an include behind "//".
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& file : files) {
        const auto own = layerOf(table, file);
        if (!own) {
            found.push_back(file + ": in no layer of the table");
            continue;
        }
        std::stringstream text(read(file));
        int lineNumber = 0;
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            std::smatch match;
            if (!std::regex_search(line, match, includeLine)) continue;
            std::string target = match[1];
            // The include as seen from the including file's folder, with ".." resolved: "b.h" in
            // low/c.cpp becomes "low/b.h". A path that exists from src/ takes precedence over it.
            const std::string besideFile = (fs::path(file).parent_path() / target).lexically_normal().generic_string();
            if (!exists(target) && exists(besideFile)) target = besideFile;
            if (!exists(target)) continue;  // a generated or third-party header
            const auto theirs = layerOf(table, target);
            // The same layer is allowed. A target that exists but has no layer falls through and
            // is reported as "layer none".
            if (theirs && *theirs <= *own) continue;
            // Compared after the target was resolved, so an exception row must give the include as
            // a path under src/, even if the source names it relative to itself.
            if (table.exceptions.count({file, target})) continue;
            found.push_back(file + ":" + std::to_string(lineNumber) + ": includes \"" + target + "\" (layer " +
                            (theirs ? std::to_string(*theirs) : "none") + " above layer " + std::to_string(*own) +
                            ")");
        }
    }
    return found;
}

// The path entries of each `game_library(name PATHS … LINKS …)` in a CMake text.
std::map<std::string, std::set<std::string>> declaredLibraries(const std::string& cmake) {
    std::map<std::string, std::set<std::string>> libraries;
    // [^)] keeps a match inside one call, so a declaration without LINKS is left out instead of
    // running on into the next. For example, game_library(ui_base PATHS ui/common/ ui/layouts/
    // LINKS x) yields "ui_base" with its two folders.
    static const std::regex declaration(R"(game_library\(\s*(\w+)\s+PATHS\s+([^)]*?)\s+LINKS\b)");
    for (std::sregex_iterator it(cmake.begin(), cmake.end(), declaration), end; it != end; ++it) {
        std::stringstream paths((*it)[2].str());
        // Two declarations of the same name would add to one set.
        auto& entries = libraries[(*it)[1]];
        for (std::string path; paths >> path;) entries.insert(path);
    }
    return libraries;
}

// A file that can't be opened reads as empty text, which is why the tests below first assert that
// the table has entries.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows overlap on purpose: "ui/common/" lies inside "ui/" but in a lower layer, and the module
// "mid/top" sits above its own folder. With three cells per row, the sample yields no libraries.
const char* const sampleTable = R"(
## Layers

| Layer | Paths | Holds |
|---|---|---|
| 1 | `low/` | the bottom |
| 2 | `mid/` `ui/common/` | the middle |
| 3 | `ui/` `identity` `mid/top` | the top |
| 4 | `*` | the entry |

| File | Includes | Why |
|---|---|---|
| `low/allowed.cpp` | `ui/view.h` | a reason |

## Next

| 9 | `low/` | a table of another section is not read |
)";

TEST(LayerTableTest, RowsGiveFoldersModulesAndTheRestOfTheTopLevel) {
    const LayerTable table = parseLayerTable(sampleTable);
    // "mid/top.cpp" takes 3 from its module row although "mid/" is 2, while "mid/topper.h" stays
    // at 2 because it merely starts like that module.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"low/a.h", 1},          {"low/deep/b.cpp", 1}, {"mid/c.h", 2},     {"ui/common/d.h", 2},
        {"ui/screens/e.cpp", 3}, {"identity.h", 3},     {"entry.cpp", 4},   {"other/f.h", std::nullopt},
        {"lowly/g.h", std::nullopt}, {"mid/top.cpp", 3}, {"mid/topper.h", 2}};
    for (const auto& [path, layer] : cases) EXPECT_EQ(layerOf(table, path), layer) << path;
}

TEST(LayerTableTest, AnUpwardIncludeIsNamedWithFileAndLineAndTheRestPass) {
    const LayerTable table = parseLayerTable(sampleTable);
    const std::map<std::string, std::string> tree = {
        {"low/a.h", "#pragma once\n#include \"low/b.h\"\n#include <vector>\n"},
        {"low/b.h", "#include \"build_flags.h\"\n"},
        {"low/c.cpp", "#include \"low/a.h\"\n\n  #  include \"ui/common/d.h\"\n#include \"b.h\"\n"},
        {"low/allowed.cpp", "#include \"ui/view.h\"\n"},
        {"ui/common/d.h", "#include \"ui/view.h\"\n#include \"mid/m.h\"\n"},
        {"ui/view.h", "#include \"entry.h\"\n#include \"identity.h\"\n"},
        {"mid/m.h", ""},
        {"identity.h", ""},
        {"entry.h", "#include \"ui/view.h\"\n"},
        {"stray/s.h", ""}};
    std::vector<std::string> files;
    for (const auto& entry : tree) files.push_back(entry.first);
    const auto found = violations(
        table, files, [&](const std::string& file) { return tree.at(file); },
        [&](const std::string& path) { return tree.count(path) != 0; });
    EXPECT_EQ(found, (std::vector<std::string>{
                         "low/c.cpp:3: includes \"ui/common/d.h\" (layer 2 above layer 1)",
                         "stray/s.h: in no layer of the table",
                         "ui/common/d.h:1: includes \"ui/view.h\" (layer 3 above layer 2)",
                         "ui/view.h:1: includes \"entry.h\" (layer 4 above layer 3)"}));
}

TEST(LayerTableTest, EachLayerIsTheLibraryDeclaredWithItsPaths) {
    const fs::path source = GAME_SOURCE_DIR;
    const LayerTable table = parseLayerTable(readFile(source / "docs" / "architecture.md"));
    ASSERT_FALSE(table.libraries.empty()) << "the layer table names no libraries";
    // Equality works both ways: a library or path found on one side only fails, as does a folder
    // written without its trailing slash on one side.
    EXPECT_EQ(declaredLibraries(readFile(source / "src" / "CMakeLists.txt")), table.libraries);
}

TEST(IncludeDirectionTest, EverySourceIncludesOnlyItsOwnLayerAndLowerOnes) {
    const fs::path source = GAME_SOURCE_DIR;
    const LayerTable table = parseLayerTable(readFile(source / "docs" / "architecture.md"));
    ASSERT_FALSE(table.folders.empty()) << "docs/architecture.md has no layer table";
    const fs::path src = source / "src";
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            // Takes the form of the table's keys, such as "ui/view.h", on every platform.
            files.push_back(entry.path().lexically_relative(src).generic_string());
        }
    }
    // Directory iteration has no defined order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    // Without this, an empty src/ would pass with nothing checked.
    ASSERT_FALSE(files.empty());
    const auto found = violations(
        table, files, [&](const std::string& file) { return readFile(src / file); },
        [&](const std::string& path) { return fs::is_regular_file(src / path); });
    std::string report;
    for (const auto& line : found) report += "\n  " + line;
    EXPECT_TRUE(found.empty()) << found.size() << " include(s) against the layer table:" << report;
}

}  // namespace
