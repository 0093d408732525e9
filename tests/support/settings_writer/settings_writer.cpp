// The child of the settings crash test: writes settings through the settings manager into the
// documents folder it is given, one write after the other, and reports the number of each write
// on standard output once it has returned. Every 8th write is followed by a full save. It runs
// until it is killed, or ends after `maxWrites`.
//
//   settings_writer DOCUMENTS_DIR RUN
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/files/files.h"
#include "qvlib/settings/settingsmanager.h"
#include "written_values.h"

namespace {

constexpr int maxWrites = 100000;

// Writes the whole text to standard output (a pipe); false when the reader is gone.
bool report(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: settings_writer DOCUMENTS_DIR RUN\n", stderr);
        return 2;
    }
    platform::files::Files::getInstance().setRoot(platform::files::BaseDir::documents, argv[1]);
    const int run = std::stoi(argv[2]);
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    for (int i = 0; i < maxWrites; ++i) {
        settings.setValue(settings_writer::writtenKey(i), settings_writer::writtenValue(run, i));
        if (i % 8 == 7) settings.saveSettings();
        if (!report(std::to_string(i) + "\n")) return 1;
    }
    return 0;
}
