#include "qvlib/logging/logger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "build_flags.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace qvlib::logging {

namespace {

// A logged message is cut to this many characters.
constexpr std::size_t maxLineChars = 400;
// Of one kind of warning (one call site and level), this many are shown; the rest are counted.
constexpr long long linesOfAKindShown = 20;
// A kind quiet this long starts over; this many kinds are followed at once.
constexpr double kindQuietMs = 10000;
constexpr std::size_t kindsFollowed = 8;
// How far a dump for a log line goes: the line is cut anyway.
thread_local std::size_t dumpBudget = std::string::npos;

// One kind of warning or error: the lines of one call site at one level, whatever their details.
struct Kind {
    std::string key;  // aspect, level and call site
    std::string aspect;
    int level = 0;
    std::string lastText;  // of the last line counted unprinted
    long long shown = 0;
    long long unprinted = 0;
    double lastMs = 0;
};

struct AspectSwitches {
    std::optional<bool> enabled;
    bool showLocation = false;
};

// The switches of the loggers, process-wide; a reset forgets them.
struct Registry {
    std::map<std::string, AspectSwitches> aspects;
    // The kinds of warning and error seen lately, the most recent first.
    std::vector<Kind> kinds;
    int level = DEBUG;
    bool defaultEnabled = true;
    bool showLocationEverywhere = false;
    std::optional<bool> simulator;

    AspectSwitches& aspect(const std::string& name) { return aspects[name]; }
};

Registry& registry() { return platform::Singleton<Registry>::get(); }

// One logger per aspect name. Logger objects are never destroyed, so references to them stay
// valid across resets and while the process ends.
Logger& loggerOf(const std::string& name) {
    static auto* loggers = new std::map<std::string, std::unique_ptr<Logger>>();
    auto& logger = (*loggers)[name];
    if (!logger) logger = name == "UNKNOWN" ? std::make_unique<GlobalLog>() : std::make_unique<Logger>(name);
    return *logger;
}

const char* levelName(int level) {
    switch (level) {
        case ERROR: return "ERROR";
        case WARN: return "WARN";
        case INFO: return "INFO";
        case DEBUG: return "DEBUG";
        default: return "";
    }
}

int levelColour(int level) {
    switch (level) {
        case ERROR: return 31;
        case WARN: return 33;
        case INFO: return 32;
        default: return 37;
    }
}

platform::LogLevel platformLevel(int level) {
    switch (level) {
        case ERROR: return platform::LogLevel::error;
        case WARN: return platform::LogLevel::warning;
        case INFO: return platform::LogLevel::info;
        default: return platform::LogLevel::debug;
    }
}

bool isSimulatorPlatform() {
    const auto& system = platform::runtime::Runtime::getInstance().system();
    const std::string& name = system.platformName;
    return system.environment == "simulator" && name != "Android" && name != "iPhone OS" && name != "Windows Phone";
}

std::string numberText(double number) {
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14g", number);
    return buffer;
}

std::string identityText(const Value& container) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s: %p", container.is_array() ? "array" : "object",
                  static_cast<const void*>(&container));
    return buffer;
}

void dumpInto(std::string& out, const Value& value, const std::string& indent, std::size_t limit) {
    // A huge record is not dumped past what its log line shows.
    if (out.size() > dumpBudget) return;
    if (!value.is_structured()) {
        out += textForm(value);
        return;
    }
    if (indent.size() >= 2 * limit) {
        out += " (max depth reached)";
        return;
    }
    out.append("(").append(identityText(value)).append(") {\n").append(indent);
    const std::string inner = indent + "  ";
    auto entry = [&](const std::string& key, const Value& item) {
        if (out.size() > dumpBudget) return;
        out.append("\"").append(key).append("\"=");
        dumpInto(out, item, inner, limit);
        out.append(", \n").append(indent);
    };
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) entry(std::to_string(i), value[i]);
    } else {
        for (const auto& [key, item] : value.items()) entry(key, item);
    }
    out.append("}");
}

std::string locationPart(const std::source_location& where) {
    const std::string file = projectSourcePath(where.file_name());
    std::string part;
    part.append("[").append(file).append(":").append(std::to_string(where.line())).append("] ");
    return part;
}

void setLevel(int level) { registry().level = level; }

// Prints how many lines of the kind went unprinted since it last said so.
void flushUnprinted(Kind& kind) {
    if (kind.unprinted == 0) return;
    std::string line;
    line.append("[").append(levelName(kind.level)).append("] [").append(kind.aspect).append("] ").append(kind.lastText);
    line.append(" ... (").append(std::to_string(kind.unprinted)).append(" more of the same)");
    platform::writeLine(platformLevel(kind.level), line);
    kind.unprinted = 0;
}

void flushUnprinted(Registry& state) {
    for (Kind& kind : state.kinds) flushUnprinted(kind);
}

// Counts a warning or error line against its kind; false when the line is only counted. A flood
// (a huge answer full of bad entries, each named in its line) is thus a few lines and a count,
// even when several kinds take turns.
bool admitLine(Registry& state, const std::string& aspect, int level, const std::source_location& where,
               const std::string& text) {
    const double now = platform::runtime::Runtime::getInstance().getTimer();
    std::string key = aspect;
    key.append("\n").append(std::to_string(level)).append("\n").append(where.file_name()).append(":").append(
        std::to_string(where.line()));
    auto found = std::find_if(state.kinds.begin(), state.kinds.end(), [&](const Kind& kind) { return kind.key == key; });
    if (found != state.kinds.end() && now - found->lastMs >= kindQuietMs) {
        flushUnprinted(*found);
        found->shown = 0;
    }
    if (found == state.kinds.end()) {
        if (state.kinds.size() == kindsFollowed) {
            flushUnprinted(state.kinds.back());
            state.kinds.pop_back();
        }
        state.kinds.insert(state.kinds.begin(), Kind{std::move(key), aspect, level, {}, 0, 0, now});
    } else {
        std::rotate(state.kinds.begin(), found, found + 1);
    }
    Kind& kind = state.kinds.front();
    kind.lastMs = now;
    if (kind.shown >= linesOfAKindShown) {
        ++kind.unprinted;
        kind.lastText = text;
        return false;
    }
    ++kind.shown;
    flushUnprinted(state);
    return true;
}

}  // namespace

std::string textForm(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null:
        case Value::value_t::discarded: return "null";
        case Value::value_t::string: return value.get_ref<const std::string&>();
        case Value::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Value::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case Value::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Value::value_t::number_float: return numberText(value.get<double>());
        default: return dump(value);
    }
}

std::string projectSourcePath(std::string_view file) {
    const std::string_view root = build_flags::sourceRootMarker;
    if (const auto at = file.find(root); at != std::string_view::npos) return std::string(file.substr(at + root.size()));
    // A compiler cache may hand the compiler paths relative to the build folder.
    while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
    return std::string(file);
}

std::string dump(const Value& value, int depthLimit) {
    std::string out;
    dumpInto(out, value, "", depthLimit < 0 ? 0 : static_cast<std::size_t>(depthLimit));
    return out;
}

std::string Arg::toText() const {
    switch (kind_) {
        case Kind::value: return dump(*value_);
        case Kind::text: return std::string(text_);
        case Kind::flag: return flag_ ? "true" : "false";
        case Kind::number: return numberText(number_);
    }
    return "";
}

void Logger::write(Level level, const First& first, std::initializer_list<Arg> rest) const {
    Registry& state = registry();
    if (state.level < level || !isAspectEnabled(name_)) return;
    if (!state.simulator) state.simulator = isSimulatorPlatform();

    dumpBudget = maxLineChars;
    std::string text = first.arg.toText();
    for (const Arg& arg : rest) {
        if (text.size() > maxLineChars) break;
        text.append(" ").append(arg.toText());
    }
    dumpBudget = std::string::npos;
    if (text.size() > maxLineChars) {
        std::size_t cut = maxLineChars;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        text = text.substr(0, cut) + "... (cut)";
    }
    if (level <= WARN) {
        if (!admitLine(state, name_, level, first.where, text)) return;
    } else {
        flushUnprinted(state);
    }

    const AspectSwitches& aspect = state.aspect(name_);
    const std::string location =
        state.showLocationEverywhere || aspect.showLocation ? locationPart(first.where) : "";
    std::string line;
    line.append("[").append(levelName(level)).append("] [").append(name_).append("] ").append(location).append(text);
    if (*state.simulator && platform::colourAllowed(stdout)) {
        line = "\x1b[" + std::to_string(levelColour(level)) + "m" + line + "\x1b[0m";
    }
    platform::writeLine(platformLevel(level), line);
}

Logger& getLogger(const std::string& name) { return loggerOf(name); }

GlobalLog& log() { return static_cast<GlobalLog&>(getLogger("UNKNOWN")); }

void enableAspect(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        registry().defaultEnabled = false;
        registry().aspect(name).enabled = true;
    }
}

void disableAspect(std::initializer_list<std::string> names) {
    for (const std::string& name : names) registry().aspect(name).enabled = false;
}

void enableAspectDebugging(std::initializer_list<std::string> names) {
    if (names.size() == 0) {
        registry().showLocationEverywhere = true;
        return;
    }
    registry().showLocationEverywhere = false;
    for (const std::string& name : names) registry().aspect(name).showLocation = true;
}

bool isAspectEnabled(const std::string& name) {
    const AspectSwitches& aspect = registry().aspect(name);
    return aspect.enabled.value_or(registry().defaultEnabled);
}

void setLogLevelToError() { setLevel(ERROR); }
void setLogLevelToWarning() { setLevel(WARN); }
void setLogLevelToInfo() { setLevel(INFO); }
void setLogLevelToDebug() { setLevel(DEBUG); }
void setLogLevelToNone() { setLevel(levelNone); }
int logLevel() { return registry().level; }

void applyBuildDefaults() {
    if (!build_flags::release) return;
    setLogLevelToInfo();
    disableAspect({"UNKNOWN"});
}

void resetForTests() { platform::Singleton<Registry>::reset(); }

}  // namespace qvlib::logging
