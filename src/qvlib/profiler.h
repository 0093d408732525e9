// A developer tool: while profiling is on it records the calls and returns of the functions that
// carry a probe, the yields of the thread manager's coroutines and the protected calls, and on
// `stopProfile` builds one call tree per task (the main thread or a coroutine) with call counts
// and inclusive times. The trees are printed as indented lines, or sent as one JSON document to
// a trace server ("trace/send").
//
//   void Board::layout() {
//       QV_PROFILE("layout");
//       ...
//   }
//
// A probe names the function and records where it stands (source file and line); probes at one
// place share one node. `ProtectedCall` brackets code that catches the errors of what it runs.
// Nothing in the game profiles; the events recorded while profiling was on are kept for the
// process, so every report covers all of them.
#pragma once

#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace qvlib::utils {
class Coroutine;
}

namespace qvlib {

class Profiler {
public:
    // A profiled function: its name (may be null) and where its probe stands.
    struct Function {
        const char* name = nullptr;
        const char* source = "";
        unsigned line = 0;
    };
    enum class Kind { call, ret, pcall, pcallend, yield };
    struct Event {
        Kind kind;
        Function fn;
        double t;  // milliseconds of the runtime's clock
        int task;  // 0: the main thread, else the coroutine's number
    };

    static constexpr const char* separator = "------------------------------------------------";

    static Profiler& getInstance();
    static void resetForTests();
    ~Profiler();

    // Stores the trace server's base address (none: print), the game name and the version; the
    // first call installs the recording.
    void init(const std::optional<std::string>& server, const std::optional<std::string>& game = std::nullopt,
              const std::optional<std::string>& version = std::nullopt);
    // Turns profiling on; given values replace the game name and version. Nothing while on.
    void startProfile(const std::optional<std::string>& game = std::nullopt,
                      const std::optional<std::string>& version = std::nullopt);
    // Turns profiling off, builds the report, prints or sends it and returns the document (null
    // when a return did not match its call).
    Value stopProfile();
    bool isActive() const { return active_; }

    void record(Kind kind, const Function& fn);
    const std::vector<Event>& events() const { return events_; }

    // The line of a tree node without its prefix, such as "layout() 12.35ms (3) qvlib/board.cpp:40".
    static std::string nodeLine(const Function& fn, double timeMs, int count, bool incomplete);

private:
    Profiler() = default;
    struct Node;
    void coroutineTurn(const utils::Coroutine& coroutine, bool starting);
    int currentTask() const { return running_.empty() ? 0 : running_.back(); }
    std::string taskLabel(int task) const;
    // The task's tree; false when a return did not match.
    bool buildTree(const std::vector<const Event*>& events, Node& root) const;
    Value reportOf(const Node& node, int depth) const;
    void send(const Value& document);

    bool installed_ = false;
    bool active_ = false;
    std::optional<std::string> server_;
    std::optional<std::string> game_;
    std::optional<std::string> version_;
    std::vector<Event> events_;
    // The live coroutines by their number (numbers are never reused, so an ended task's tree
    // stays its own), the running ones innermost last, and each task's open calls (the function a
    // yield is charged to).
    std::map<const utils::Coroutine*, int> tasks_;
    int nextTask_ = 1;
    std::vector<int> running_;
    std::map<int, std::vector<Function>> open_;
    platform::runtime::Lifetime lifetime_;
};

// Records a call when made and its return when it goes out of scope.
class ProfileProbe {
public:
    explicit ProfileProbe(const char* name, std::source_location where = std::source_location::current())
        : fn_{name, where.file_name(), where.line()} {
        Profiler::getInstance().record(Profiler::Kind::call, fn_);
    }
    ~ProfileProbe() { Profiler::getInstance().record(Profiler::Kind::ret, fn_); }
    ProfileProbe(const ProfileProbe&) = delete;
    ProfileProbe& operator=(const ProfileProbe&) = delete;

private:
    Profiler::Function fn_;
};

// Brackets a protected call: "pcall" now, "pcallend" when it goes out of scope, closing the calls
// that an error inside it left open.
class ProtectedCall {
public:
    explicit ProtectedCall(std::source_location where = std::source_location::current())
        : fn_{nullptr, where.file_name(), where.line()} {
        Profiler::getInstance().record(Profiler::Kind::pcall, fn_);
    }
    ~ProtectedCall() { Profiler::getInstance().record(Profiler::Kind::pcallend, fn_); }
    ProtectedCall(const ProtectedCall&) = delete;
    ProtectedCall& operator=(const ProtectedCall&) = delete;

private:
    Profiler::Function fn_;
};

}  // namespace qvlib

#define QV_PROFILE_JOIN2(a, b) a##b
#define QV_PROFILE_JOIN(a, b) QV_PROFILE_JOIN2(a, b)
// A probe for the enclosing function, named `name`.
#define QV_PROFILE(name) const ::qvlib::ProfileProbe QV_PROFILE_JOIN(qvProfileProbe, __LINE__)(name)
