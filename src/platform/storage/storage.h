// Protected storage for secrets (account password, tokens): key/value texts in a file of the
// documents directory that only its owner may read or write (0600), written atomically. It is
// never the settings database. A damaged file (unreadable, empty, no JSON object, or no file at
// all in its place) is logged, and moved aside before the next write under a name no earlier
// damaged file holds (".corrupt", ".corrupt-2", ...); when it cannot be moved, nothing is written,
// so no secret it may still hold is ever overwritten. Every write also goes to a copy beside it,
// from which a damaged or removed file is read back (and logged).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

class ProtectedStorage {
public:
    static constexpr const char* fileName = "protected_storage.json";
    static constexpr const char* copyFileName = "protected_storage.copy.json";

    static ProtectedStorage& getInstance();
    static void resetForTests();

    std::optional<std::string> get(std::string_view key);
    bool set(std::string_view key, std::string_view value);
    bool remove(std::string_view key);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    ProtectedStorage() = default;
    static constexpr int maxKeptAside = 100;

    void load();
    void reportDamage(const std::string& what);
    bool moveDamagedAside(const std::filesystem::path& path);
    bool save(const Values& values);

    bool loaded_ = false;
    bool damaged_ = false;
    Values values_;
};

}  // namespace platform::storage
