#include "platform/app/options.h"

#include "platform/singleton.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/files/files.h"
#include "platform/network/address_policy.h"
#include "platform/runtime/runtime.h"

namespace platform::app {

namespace {

using Slot = platform::Singleton<Options, platform::SingletonTier::engine>;

bool parseMilliseconds(const std::string& text, double& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 12) return false;
    out = std::stod(text);
    return true;
}

}  // namespace

Options& Options::getInstance() {
    return Slot::get([] { return new Options(); });
}

void Options::resetForTests() { Slot::install(std::make_unique<Options>()); }

std::string usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --headless          run without a window (drawing offscreen)\n"
           "  --snapshot FILE     write a PNG of the screen at exit\n"
           "  --quit-after MS     quit after MS milliseconds\n"
           "  --server URL        backend base address (https, or http on a loopback host)\n"
           "  --tracking-server URL  analytics service base address (same rule)\n"
           "  --documents DIR     folder for settings, caches and databases\n"
           "  --platform NAME     platform name the game sees (default Desktop)\n"
           "  --model NAME        device model the game sees (default Desktop)\n"
           "  --locale ID         device locale, such as en_US or de_DE\n"
           "  --help              show this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args, const std::string& program) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](const std::string& message) {
        result.exitCode = 2;
        result.message = program + ": " + message + "\n" + usage(program);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.exitCode = 0;
            result.message = usage(program);
            return result;
        }
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        static const char* const valued[] = {"--snapshot", "--quit-after", "--server",   "--tracking-server",
                                             "--documents", "--platform",  "--model",    "--locale"};
        if (std::find(std::begin(valued), std::end(valued), arg) == std::end(valued)) {
            return fail("unknown option " + arg);
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--snapshot") {
            o.snapshotFile = value;
        } else if (arg == "--quit-after") {
            double ms = 0;
            if (!parseMilliseconds(value, ms)) return fail("--quit-after needs a number of milliseconds");
            o.quitAfterMs = ms;
        } else if (arg == "--server" || arg == "--tracking-server") {
            if (!network::isSecureOrLoopbackUrl(value)) {
                return fail(arg + " must be an https address, or http on 127.0.0.1, ::1 or localhost");
            }
            (arg == "--server" ? o.serverUrl : o.trackingServerUrl) = value;
        } else if (arg == "--documents") {
            o.documentsDir = value;
        } else if (arg == "--platform") {
            o.platformName = value;
        } else if (arg == "--model") {
            o.model = value;
        } else {
            o.locale = value;
        }
    }
    return result;
}

void applyOptions(const Options& options) {
    Options::getInstance() = options;
    if (!options.documentsDir.empty()) {
        files::Files::getInstance().setRoot(files::BaseDir::documents, options.documentsDir);
    }
    auto& system = runtime::Runtime::getInstance().system();
    system.platformName = options.platformName;
    system.model = options.model;
    if (!options.locale.empty()) {
        system.locale = options.locale;
        system.language = options.locale.substr(0, options.locale.find_first_of("_-"));
    }
}

}  // namespace platform::app
