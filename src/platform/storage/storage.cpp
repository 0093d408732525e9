#include "platform/storage/storage.h"

#include "platform/singleton.h"

#include <filesystem>
#include <system_error>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace platform::storage {

namespace fs = std::filesystem;
using files::BaseDir;
using files::Files;

namespace {
using Slot = platform::Singleton<ProtectedStorage, platform::SingletonTier::engine>;
}  // namespace

ProtectedStorage& ProtectedStorage::getInstance() {
    return Slot::get([] { return new ProtectedStorage(); });
}

void ProtectedStorage::resetForTests() { Slot::reset(); }

void ProtectedStorage::load() {
    if (loaded_) return;
    loaded_ = true;
    const auto text = Files::getInstance().read(BaseDir::documents, fileName);
    if (!text) return;
    const auto parsed = json::parse(*text);
    if (!parsed || !parsed.value->is_object()) {
        log(LogLevel::error, std::string("protected storage ") + fileName + " is damaged (" +
                                 (parsed ? "not an object" : parsed.error) + "); it is kept aside");
        damaged_ = true;
        return;
    }
    for (const auto& [key, value] : parsed.value->items()) {
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

bool ProtectedStorage::save(const Values& values) {
    auto& files = Files::getInstance();
    const auto path = files.pathFor(BaseDir::documents, fileName);
    if (!path) return false;
    if (damaged_) {
        std::error_code ec;
        fs::rename(*path, fs::path(path->string() + ".corrupt"), ec);
        damaged_ = false;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = value;
    std::string text;
    try {
        text = document.dump();
    } catch (const nlohmann::json::exception&) {
        log(LogLevel::error, "protected storage takes only UTF-8 text; nothing was written");
        return false;
    }
    return files::writeAtomically(*path, text, fs::perms::owner_read | fs::perms::owner_write);
}

std::optional<std::string> ProtectedStorage::get(std::string_view key) {
    load();
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool ProtectedStorage::set(std::string_view key, std::string_view value) {
    load();
    Values values = values_;
    values[std::string(key)] = std::string(value);
    if (!save(values)) return false;
    values_ = std::move(values);
    return true;
}

bool ProtectedStorage::remove(std::string_view key) {
    load();
    Values values = values_;
    const auto it = values.find(key);
    if (it == values.end()) return true;
    values.erase(it);
    if (!save(values)) return false;
    values_ = std::move(values);
    return true;
}

}  // namespace platform::storage
