/*
 * Turns the command line into an Options value and hands it to the layers that need it.
 * parseOptions reads the arguments one by one through small parsers that each refuse malformed
 * text, and checks the resulting screen size last. It touches no shared state: a failure comes
 * back as an exit code with a message. applyOptions then stores the options in the singleton and
 * sets the documents folder and the runtime's system values, so it has to run before code that
 * reads those.
 */
#include "platform/app/options.h"

#include "platform/singleton.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "build_flags.h"
#include "platform/files/files.h"
#include "platform/display/stage.h"
#include "platform/json/json.h"
#include "platform/network/address_policy.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/window_device.h"

namespace platform::app {

namespace {

using OptionsSlot = platform::Singleton<Options, platform::SingletonTier::engine>;

// Digits only, so a sign, a decimal point or a space is refused. With at most 12 digits stod
// cannot overflow and the double holds the number exactly.
bool parseMilliseconds(const std::string& text, double& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 12) return false;
    out = std::stod(text);
    return true;
}

constexpr double maxScale = 8;

// A positive decimal number up to maxScale ("2", "1.5").
bool parseScale(const std::string& text, double& out) {
    // Refuses ".5", "2." and "1.2.3" before stod sees them, since stod would accept the first part
    // of such text and ignore the rest. "0" and "9" pass here and fail the range check below.
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1 || text.front() == '.' || text.back() == '.') {
        return false;
    }
    out = std::stod(text);
    return out > 0 && out <= maxScale;
}

constexpr int maxContentSide = 4096;

// "WxH" of whole design units, each from 1 to maxContentSide ("320x568").
bool parseContentSize(const std::string& text, ContentSize& out) {
    // Cut at the first x. A second one, as in "320x568x2", ends up in the height's text and is
    // refused there as no digit.
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    const auto side = [](const std::string& digits, double& value) {
        // Empty text is refused here, so "x568" and "320x" both fail. Four digits allow up to
        // 9999, which the range check then narrows.
        if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        value = std::stod(digits);
        return value >= 1 && value <= maxContentSide;
    };
    return side(text.substr(0, cross), out.width) && side(text.substr(cross + 1), out.height);
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A locale id: a language of two or three letters, then up to three parts of one to eight
// letters or digits, each after "_" or "-" ("en", "en_US", "zh-Hant-TW", "es_419").
// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool isUtf8(const std::string& text) {
    // Decodes one sequence per pass, with i on its first byte. Empty text passes.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned int codePoint = 0;
        // The high bits of the first byte give the length, the low bits the start of the code
        // point. 0xC3 is 110 followed by 00011, so two bytes with a first value of 3. A
        // continuation byte such as 0x80 in first place matches no case and is refused.
        if (byte < 0x80) length = 1, codePoint = byte;
        else if ((byte & 0xE0) == 0xC0) length = 2, codePoint = byte & 0x1F;
        else if ((byte & 0xF0) == 0xE0) length = 3, codePoint = byte & 0x0F;
        else if ((byte & 0xF8) == 0xF0) length = 4, codePoint = byte & 0x07;
        else return false;
        // A sequence cut off by the end of the text. This has to come before the loop, which reads
        // length - 1 more bytes.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: 0xC3 0xA9 gives 3 * 64 + 41 = 233, which is
            // U+00E9.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by the length. 0xC0 0x80 decodes
        // to 0, which is below 0x80 for two bytes, so it is refused as overlong.
        static const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

bool isLocaleId(const std::string& text) {
    // For "es_419" the letters stop at 2, which is a valid language; the separator is stepped
    // over, the part "419" has three characters and the text ends, so the id is accepted.
    std::size_t at = 0;
    while (at < text.size() && isAsciiLetter(text[at])) ++at;
    if (at < 2 || at > 3) return false;
    for (int parts = 0; at < text.size(); ++parts) {
        // Reaching this with three parts already read means there is a fourth, whatever character
        // it starts with.
        if (parts == 3 || (text[at] != '_' && text[at] != '-')) return false;
        // start is the place after the separator. In "en_" or "en__US" no character follows it, so
        // at stays equal to start and the id is refused.
        const std::size_t start = ++at;
        while (at < text.size() && (isAsciiLetter(text[at]) || isAsciiDigit(text[at]))) ++at;
        if (at == start || at - start > 8) return false;
    }
    return true;
}

std::string number(double value) {
    // std::to_string writes six decimals, so there is a point to stop at and the zeros of a whole
    // number survive: 320 becomes "320.000000", then "320.", then "320". 1.5 becomes "1.5".
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The pixels of the screen the options ask for: the headless screen's design units, or the
// window's, times the scale. Each side stays within the renderers' texture limit and the whole
// within a memory bound (every frame and snapshot holds the screen's pixels).
constexpr double maxSurfaceSide = 16384;
// 16777216 pixels. A surface can keep within the side limit and still fail this one: 6144x6144 has
// 37748736 pixels.
constexpr double maxSurfacePixels = 4096.0 * 4096.0;

// Returns the reason for refusing, or empty text when the screen fits. A size exactly on a limit
// fits, such as 4096x4096 at scale 1.
std::string surfaceRefusal(const Options& o) {
    const ContentSize designed{display::Stage::contentWidth, display::Stage::contentHeight};
    // The content size counts only with --headless; a window is measured by the stage's own size
    // even when --content-size was given.
    const ContentSize content = o.headless && o.contentSize ? *o.contentSize : designed;
    const double scale = o.scale.value_or(o.headless ? 1 : sdl::WindowDevice::defaultScale);
    // Each side is rounded before the comparison, as Host::open rounds the headless surface, so
    // the check judges the size that will be created.
    const double width = std::round(content.width * scale), height = std::round(content.height * scale);
    if (width <= maxSurfaceSide && height <= maxSurfaceSide && width * height <= maxSurfacePixels) return "";
    const std::string what =
        o.headless ? "--content-size " + number(content.width) + "x" + number(content.height) : "the window";
    return what + " at --scale " + number(scale) + " makes a screen of " + number(width) + "x" + number(height) +
           " pixels; at most " + number(maxSurfaceSide) + " pixels a side and " + number(maxSurfacePixels) +
           " pixels in all fit";
}

// "PATH" or "PATH=JSON"; the error text, empty when the request was read.
std::string parseOpenRequest(const std::string& text, OpenRequest& out) {
    // Only the first equals sign splits, so the JSON may contain more of them. Without one, find
    // gives npos and substr takes the whole text as the path.
    const auto equals = text.find('=');
    out.path = text.substr(0, equals);
    if (out.path.empty()) return "--open needs a module path";
    if (equals == std::string::npos) return "";
    auto parsed = json::parse(std::string_view(text).substr(equals + 1));
    if (!parsed) return "--open " + out.path + ": the params are no JSON (" + parsed.error + ")";
    out.params = std::move(*parsed.value);
    return "";
}

// "MS:FILE"; false when either part is missing or MS is no number of milliseconds.
bool parseTimedSnapshot(const std::string& text, TimedSnapshot& out) {
    // Only the first colon splits, so a file name may contain more: "1500:a:b.png" is a snapshot
    // of a:b.png at 1500 ms. A missing time, as in ":a.png", is refused by parseMilliseconds as
    // empty text.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return false;
    out.file = text.substr(colon + 1);
    return parseMilliseconds(text.substr(0, colon), out.atMs);
}

}  // namespace

Options& Options::getInstance() {
    return OptionsSlot::get([] { return new Options(); });
}

void Options::resetForTests() { OptionsSlot::install(std::make_unique<Options>()); }

std::string usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --headless          run without a window (drawing offscreen)\n"
           "  --snapshot FILE     write a PNG of the screen at exit\n"
           "  --snapshot-at MS:FILE  write a PNG of the screen MS milliseconds after the start\n"
           "                      (repeatable)\n"
           "  --scale N           pixels per design unit of the window and the snapshots\n"
           "                      (default 1 headless, 1.5 in a window)\n"
           "  --content-size WxH  design units the headless screen shows, such as 320x568\n"
           "                      (default 320x480; the design surface is centred in it)\n"
           "  --quit-after MS     quit after MS milliseconds\n"
           "  --open PATH[=JSON]  open the screen or overlay registered at PATH, with the JSON\n"
           "                      params, once the home screen shows (repeatable)\n"
           "  --input FILE        play the touches, drags and keys of a script (JSON lines)\n"
           "  --frame-times FILE  write each frame's start, main-thread processor time, next\n"
           "                      script line and resident memory to FILE, a line a frame\n"
           "  --server URL        backend base address (https, or http on a loopback host)\n"
           "  --tracking-server URL  analytics service base address (same rule)\n"
           "  --documents DIR     folder for settings, caches and databases\n"
           "  --platform NAME     platform name the game sees (default Desktop, the development\n"
           "                      simulator; a release build is the simulator only with --platform)\n"
           "  --model NAME        device model the game sees (default Desktop)\n"
           "  --locale ID         device locale, such as en_US or de_DE\n"
           "  --list-screens      print the path of every registered screen and overlay, then end\n"
           "  --help              show this text\n";
}

// Reading stops at the first argument that is wrong. An option given twice keeps its last value,
// except --snapshot-at and --open, which collect theirs in order.
ParseResult parseOptions(const std::vector<std::string>& args, const std::string& program) {
    ParseResult result;
    Options& o = result.options;
    // The options read so far stay in the result, so a caller has to look at exitCode before using
    // them.
    auto fail = [&](const std::string& message) {
        result.exitCode = 2;
        result.message = program + ": " + message + "\n" + usage(program);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help counts from where it stands: a bad option before it is reported instead, and
            // the arguments after it are not looked at.
            result.exitCode = 0;
            result.message = usage(program);
            return result;
        }
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--list-screens") {
            o.listScreens = true;
            continue;
        }
        // This list decides which names get past the check below. The chain of branches ends in a
        // plain else that treats the value as a locale, so a name added here needs a branch of its
        // own before that else.
        static const char* const valued[] = {"--snapshot", "--snapshot-at", "--scale",           "--quit-after",
                                             "--open",     "--input",       "--server",          "--tracking-server",
                                             "--documents", "--platform",   "--model",           "--locale",
                                             "--content-size", "--frame-times"};
        if (std::find(std::begin(valued), std::end(valued), arg) == std::end(valued)) {
            return fail("unknown option " + arg);
        }
        // The next argument is taken as the value whatever it looks like, a leading dash included.
        // An empty one counts as missing, so the branches below can rely on a value with text in
        // it.
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--snapshot") {
            o.snapshotFile = value;
        } else if (arg == "--snapshot-at") {
            TimedSnapshot snapshot;
            if (!parseTimedSnapshot(value, snapshot)) return fail("--snapshot-at needs MS:FILE, such as 1500:shot.png");
            o.timedSnapshots.push_back(std::move(snapshot));
        } else if (arg == "--scale") {
            double scale = 0;
            if (!parseScale(value, scale)) return fail("--scale needs a number above 0 and at most 8");
            o.scale = scale;
        } else if (arg == "--content-size") {
            ContentSize size;
            if (!parseContentSize(value, size)) return fail("--content-size needs WxH, such as 320x568");
            o.contentSize = size;
        } else if (arg == "--open") {
            OpenRequest request;
            // An empty error text means success, as with surfaceRefusal below.
            if (const std::string error = parseOpenRequest(value, request); !error.empty()) return fail(error);
            o.open.push_back(std::move(request));
        } else if (arg == "--input") {
            o.inputScript = value;
        } else if (arg == "--frame-times") {
            o.frameTimesFile = value;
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
        } else if ((arg == "--platform" || arg == "--model") && !isUtf8(value)) {
            // Reached only for text that is not UTF-8. Well-formed text falls through to the two
            // branches after this one, which store it.
            return fail(arg + " needs UTF-8 text");
        } else if (arg == "--platform") {
            o.platformName = value;
            o.platformGiven = true;
        } else if (arg == "--model") {
            o.model = value;
        } else {
            if (!isLocaleId(value)) {
                return fail("--locale needs a locale id such as en_US or de-DE: a language of 2 or 3 letters, then up "
                            "to 3 parts of 1 to 8 letters or digits, each after _ or -");
            }
            o.locale = value;
        }
    }
    // Checked after the loop because the size depends on --headless, --scale and --content-size
    // together, and they may come in any order.
    if (const std::string refusal = surfaceRefusal(o); !refusal.empty()) return fail(refusal);
    return result;
}

void applyOptions(const Options& options, bool releaseBuild) {
    // Replaces everything stored before, including the values left at their defaults.
    Options::getInstance() = options;
    // Empty text stands for not given here, and the files layer then keeps the folder it has. The
    // locale below follows the same rule.
    if (!options.documentsDir.empty()) {
        files::Files::getInstance().setRoot(files::BaseDir::documents, options.documentsDir);
    }
    auto& system = runtime::Runtime::getInstance().system();
    system.platformName = options.platformName;
    system.model = options.model;
    system.environment = !releaseBuild || options.platformGiven ? "simulator" : "device";
    if (!options.locale.empty()) {
        system.locale = options.locale;
        // The language is the part before the first separator: "de_DE" gives "de" and "zh-Hant-TW"
        // gives "zh". An id without a separator is taken whole.
        system.language = options.locale.substr(0, options.locale.find_first_of("_-"));
    }
}

void applyOptions(const Options& options) { applyOptions(options, build_flags::release); }

}  // namespace platform::app
