// A settings provider over one JSON file in the documents directory. `fetch` reads the whole
// file (a missing file emits nothing); `save` writes the latest map 1000 ms later, so several
// saves within that time write once. Single writes and deletes are not stored by it.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/io/directoryinterface.h"
#include "qvlib/settings/settingsprovider.h"

namespace qvlib::settings {

class FileSettingsProvider : public SettingsProvider {
public:
    static constexpr double saveDelayMs = 1000;

    explicit FileSettingsProvider(std::string fileName);

    void fetch(const Value& hints) override;
    void save(const Value& settings) override;

private:
    // Writes the settings file (the delayed half of `save`).
    void write(const std::string& text);
    std::string fileName_;
    io::DirectoryInterface directory_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::settings
