// Named loggers: one logger per aspect name, four levels, a process-wide level, per-aspect
// switches and optional source locations. Lines go to the console as
//   "[LEVEL] [ASPECT] [file:line] text"
// with the level's ANSI colour in the development simulator.
//
//   auto& game = qvlib::logging::getLogger("GAME");
//   game.info("Transition from", from, "->", to);
//
// Arguments are converted to text only for lines that pass the level and aspect tests.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "qvlib/value.h"

namespace qvlib::logging {

enum Level : int { ERROR = 1, WARN = 2, INFO = 3, DEBUG = 4 };
inline constexpr int levelNone = -1;

// The ordinary text form of a single value: texts as they are, numbers in their shortest form,
// "true"/"false", "null" for an absent value; containers as their dump.
std::string textForm(const Value& value);

// The dump of a value as the loggers print it. Value holds its contents by value, so a container
// cannot occur twice within one argument; the seen-set rule therefore never fires and every
// container is expanded, down to the depth limit.
std::string dump(const Value& value, int depthLimit = 99);

// A source file's name from the project root ("src/ui/x.cpp"), whether the compiler was given it
// absolute or relative to the build folder.
std::string projectSourcePath(std::string_view file);

// One argument of a log call, converted to text only when the line is printed.
class Arg {
public:
    Arg(const Value& value) : kind_(Kind::value), value_(&value) {}
    Arg(const char* text) : kind_(Kind::text), text_(text ? text : "null") {}
    Arg(const std::string& text) : kind_(Kind::text), text_(text) {}
    Arg(std::string_view text) : kind_(Kind::text), text_(text) {}
    Arg(bool flag) : kind_(Kind::flag), flag_(flag) {}
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Arg(T number) : kind_(Kind::number), number_(static_cast<double>(number)) {}

    std::string toText() const;

private:
    enum class Kind { value, text, flag, number };
    Kind kind_;
    const Value* value_ = nullptr;
    std::string_view text_;
    bool flag_ = false;
    double number_ = 0;
};

// The first argument of a log call; it also records where the call was made.
struct First {
    template <typename T>
    First(const T& value, std::source_location where = std::source_location::current())
        : arg(value), where(where) {}
    Arg arg;
    std::source_location where;
};

class Logger {
public:
    explicit Logger(std::string name) : name_(std::move(name)) {}
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const std::string& name() const { return name_; }

    template <typename... Rest>
    void info(First first, const Rest&... rest) const { write(INFO, first, {Arg(rest)...}); }
    template <typename... Rest>
    void warn(First first, const Rest&... rest) const { write(WARN, first, {Arg(rest)...}); }
    template <typename... Rest>
    void error(First first, const Rest&... rest) const { write(ERROR, first, {Arg(rest)...}); }
    template <typename... Rest>
    void debug(First first, const Rest&... rest) const { write(DEBUG, first, {Arg(rest)...}); }

protected:
    void write(Level level, const First& first, std::initializer_list<Arg> rest) const;

private:
    std::string name_;
};

// The global log: the logger "UNKNOWN", with `msg` as its `info` and `err` as its `error`
// (which prints and never throws).
class GlobalLog : public Logger {
public:
    GlobalLog() : Logger("UNKNOWN") {}
    template <typename... Rest>
    void msg(First first, const Rest&... rest) const { write(INFO, first, {Arg(rest)...}); }
    template <typename... Rest>
    void err(First first, const Rest&... rest) const { write(ERROR, first, {Arg(rest)...}); }
};

// Registers `name` if needed and returns its logger; the same object on every call.
Logger& getLogger(const std::string& name);
GlobalLog& log();

// Turns the named aspects on; the first call with names turns every other aspect off for good.
void enableAspect(std::initializer_list<std::string> names);
void disableAspect(std::initializer_list<std::string> names);
// Without names: source locations on every line; with names: only on those aspects' lines.
void enableAspectDebugging(std::initializer_list<std::string> names = {});
bool isAspectEnabled(const std::string& name);

void setLogLevelToError();
void setLogLevelToWarning();
void setLogLevelToInfo();
void setLogLevelToDebug();
void setLogLevelToNone();
int logLevel();

// The start-up configuration of the build: a release build logs at INFO and silences the
// global log; a debug build keeps DEBUG with every aspect on.
void applyBuildDefaults();

// Forgets every aspect, level and flag (the test fixture calls this).
void resetForTests();

}  // namespace qvlib::logging
