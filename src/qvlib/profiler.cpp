/*
 * Turns a flat list of timed events into one call tree per task. Probes and the coroutine observer
 * both end in `record`, which stamps an event with the clock and the task on top of `running_`.
 * `stopProfile` splits the list by task, `buildTree` replays each part with a cursor that goes
 * down on a call and up on a return, and `reportOf` turns the nodes into nested values, the
 * costliest first. Recording needs both `init` and `startProfile`; the report is logged when no
 * server is set and posted otherwise.
 */
#include "qvlib/profiler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/network/network.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/url.h"
#include "qvlib/utils/coroutine.h"

namespace qvlib {

namespace {

using ProfilerSlot = platform::Singleton<Profiler>;

const logging::Logger& profilerLogger() { return logging::getLogger("PROFILER"); }

// Hundredths in the shortest form: 12.35, 12.3, 12.
std::string shortTime(double ms) {
    char text[64];
    // Two decimals leave a point in the text, so the trimming below cannot eat into the whole
    // part: 10.00 becomes "10." and then "10", not "1".
    std::snprintf(text, sizeof text, "%.2f", std::round(ms * 100) / 100);
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    // A tiny negative time such as -0.001 prints as "-0.00" and is trimmed to "-0".
    return shown == "-0" ? "0" : shown;
}

// The source below the sources' folder "src/", other files from the project root.
std::string shortSource(const std::string& source) {
    std::string path = logging::projectSourcePath(source);
    if (path.starts_with("src/")) path.erase(0, 4);
    return path;
}

std::string describe(const Profiler::Function& fn) {
    return std::string(fn.name ? fn.name : "?") + " " + shortSource(fn.source) + " " + std::to_string(fn.line);
}

}  // namespace

// All calls of one function from the same parent node, merged. `start` is set while a call is
// open; `incomplete` stays true when no return was recorded, and the open call's time is then
// missing from `overallTime`. The root has neither function nor parent.
struct Profiler::Node {
    std::optional<Function> fn;
    Node* parent = nullptr;
    int id = 0;
    int callCount = 0;
    double overallTime = 0;
    std::optional<double> start;
    bool incomplete = false;
    bool isPCall = false;
    // Keyed by the id `buildTree` gives out. The nodes are held by pointer, so `parent` and the
    // cursor stay valid as siblings are added.
    std::map<int, std::unique_ptr<Node>> children;

    // Takes `gap` out of this node and every ancestor below the root.
    void subtract(double gap) {
        for (Node* node = this; node && node->parent; node = node->parent) node->overallTime -= gap;
    }
    void close(double t) {
        // Times add up over calls: 5 ms and then 7 ms give 12. Without a start the call adds
        // nothing.
        overallTime += t - start.value_or(t);
        start.reset();
        incomplete = false;
    }
};

Profiler& Profiler::getInstance() {
    return ProfilerSlot::get([] { return new Profiler(); });
}

void Profiler::resetForTests() { ProfilerSlot::reset(); }

Profiler::~Profiler() {
    // The observer captures `this`, so it must not outlive the profiler.
    if (installed_) utils::Coroutine::setTurnObserver({});
}

void Profiler::init(const std::optional<std::string>& server, const std::optional<std::string>& game,
                    const std::optional<std::string>& version) {
    server_ = server;
    game_ = game;
    version_ = version;
    // Later calls replace the stored values, but the observer is set only once.
    if (installed_) return;
    installed_ = true;
    utils::Coroutine::setTurnObserver(
        [this](const utils::Coroutine& coroutine, bool starting) { coroutineTurn(coroutine, starting); });
}

void Profiler::startProfile(const std::optional<std::string>& game, const std::optional<std::string>& version) {
    if (active_) return;
    if (game) game_ = game;
    if (version) version_ = version;
    active_ = true;
}

// Called at both ends of a coroutine's turn. `running_` works as a stack, so a coroutine resumed
// from within another gets its own events and the outer one becomes current again afterwards.
void Profiler::coroutineTurn(const utils::Coroutine& coroutine, bool starting) {
    if (starting) {
        // A coroutine gets its number on its first turn and finds it again on later ones.
        const auto [it, added] = tasks_.try_emplace(&coroutine, nextTask_);
        if (added) ++nextTask_;
        running_.push_back(it->second);
        return;
    }
    if (!coroutine.isDead()) {
        const auto& open = open_[currentTask()];
        // Must come before the pop below, since `record` takes the task from the top of
        // `running_`.
        record(Kind::yield, open.empty() ? Function{} : open.back());
    } else {
        open_.erase(currentTask());
        // The key is an address, which a later coroutine may get again; erasing it makes that one
        // take a new number.
        tasks_.erase(&coroutine);
    }
    if (!running_.empty()) running_.pop_back();
}

void Profiler::record(Kind kind, const Function& fn) {
    if (!installed_ || !active_) return;
    const int task = currentTask();
    auto& open = open_[task];
    // The open calls are tracked only to name the function in which a yield happens; the trees are
    // built from the events alone.
    if (kind == Kind::call) open.push_back(fn);
    else if (kind == Kind::ret && !open.empty()) open.pop_back();
    events_.push_back({kind, fn, platform::runtime::Runtime::getInstance().getTimer(), task});
}

std::string Profiler::taskLabel(int task) const { return task == 0 ? "main" : "coroutine " + std::to_string(task); }

std::string Profiler::nodeLine(const Function& fn, double timeMs, int count, bool incomplete) {
    return std::string(fn.name ? std::string(fn.name) + "()" : "?") + " " + shortTime(timeMs) + "ms (" +
           std::to_string(count) + ") " + shortSource(fn.source) + ":" + std::to_string(fn.line) +
           (incomplete ? " (incomplete)" : "");
}

bool Profiler::buildTree(const std::vector<const Event*>& events, Node& root) const {
    std::map<std::pair<std::string, unsigned>, int> ids;
    const auto idOf = [&ids](const Function& fn) {
        // The size is read before the insertion, so ids run 1, 2, 3 in the order in which
        // functions first appear in this task.
        return ids.try_emplace({fn.source, fn.line}, static_cast<int>(ids.size()) + 1).first->second;
    };
    Node* cursor = &root;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& event = *events[i];
        const bool afterYield = i > 0 && events[i - 1]->kind == Kind::yield;
        // The time a coroutine was suspended. With a call at 0, a yield at 10 and the return at
        // 110, the call closes with 110 ms, and taking out the gap of 100 leaves 10.
        const double gap = afterYield ? event.t - events[i - 1]->t : 0;
        switch (event.kind) {
            case Kind::call: {
                const int id = idOf(event.fn);
                // The lookup is among the cursor's own children, so a function reached from two
                // callers has two nodes, and a recursive call nests below itself.
                auto& child = cursor->children[id];
                if (!child) {
                    child = std::make_unique<Node>();
                    child->fn = event.fn;
                    child->parent = cursor;
                    child->id = id;
                }
                cursor = child.get();
                ++cursor->callCount;
                cursor->start = event.t;
                cursor->incomplete = true;
                break;
            }
            case Kind::ret:
                // A return with no open call belongs to a function entered before recording began;
                // it is ignored.
                if (cursor == &root) break;
                // Only the innermost open call can return. On a mismatch the times can no longer
                // be attributed, so the whole report is given up.
                if (idOf(event.fn) != cursor->id) {
                    profilerLogger().error("return does not match.", describe(*cursor->fn), describe(event.fn));
                    profilerLogger().error("event is ", "return");
                    profilerLogger().error("expected :", describe(*cursor->fn));
                    profilerLogger().error("got      :", describe(event.fn));
                    return false;
                }
                cursor->close(event.t);
                if (afterYield) cursor->subtract(gap);
                cursor = cursor->parent;
                break;
            case Kind::pcall: cursor->isPCall = true; break;
            case Kind::pcallend:
                // An error skips the returns of the calls it leaves, so those still open are
                // closed at this event's time, up to the node that made the protected call.
                while (cursor != &root && !cursor->isPCall) {
                    cursor->close(event.t);
                    cursor = cursor->parent;
                    if (afterYield) cursor->subtract(gap);
                }
                break;
            case Kind::yield: break;
        }
    }
    return true;
}

Value Profiler::reportOf(const Node& node, int depth) const {
    Value report = Value::object();
    if (node.fn) {
        const std::string line = nodeLine(*node.fn, node.overallTime, node.callCount, node.incomplete);
        // The root is at depth 2 and prints no line, so the depth of a printed node is at least 3:
        // "->" for the first level, "-->" for the next.
        if (!server_) profilerLogger().info(std::string(static_cast<std::size_t>(depth - 2), '-') + ">" + line);
        report["text"] = line;
    }
    std::vector<const Node*> children;
    for (const auto& [id, child] : node.children) children.push_back(child.get());
    // Children with equal times keep the order of their ids, that is, of their first calls.
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* a, const Node* b) { return a->overallTime > b->overallTime; });
    Value nodes = Value::array();
    for (const Node* child : children) {
        Value sub = reportOf(*child, depth + 1);
        if (!sub.is_null()) nodes.push_back(std::move(sub));
    }
    if (!nodes.empty()) report["nodes"] = std::move(nodes);
    // Only a root without children gets here empty; it yields null and adds no nodes to its task.
    if (report.empty()) return Value();
    report["backColor"] = depth % 2 == 0 ? "#b0b0ff" : "#ffffff";
    return report;
}

Value Profiler::stopProfile() {
    // Recording stops first: the lists below point into `events_`, which must not grow while they
    // are in use.
    active_ = false;
    std::vector<int> order;
    std::map<int, std::vector<const Event*>> byTask;
    for (const Event& event : events_) {
        auto& list = byTask[event.task];
        // Remembers the tasks in order of their first event, while the map would sort them by
        // number.
        if (list.empty()) order.push_back(event.task);
        list.push_back(&event);
    }
    Value tasks = Value::array();
    for (int task : order) {
        if (!server_) {
            profilerLogger().info(separator);
            profilerLogger().info("| Thread: " + taskLabel(task));
            profilerLogger().info(separator);
        }
        Node root;
        if (!buildTree(byTask[task], root)) return Value();
        // The root stands at the task's depth, so its children come one level deeper.
        Value report = reportOf(root, 2);
        Value node = {{"text", taskLabel(task)}, {"backColor", "#b0b0ff"}};
        if (report.contains("nodes")) node["nodes"] = report["nodes"];
        tasks.push_back(std::move(node));
    }
    Value trace = {{"text", "trace"}, {"backColor", "#ffffff"}};
    if (!tasks.empty()) trace["nodes"] = std::move(tasks);
    Value document = Value::array({trace});
    if (server_) send(document);
    return document;
}

void Profiler::send(const Value& document) {
    profilerLogger().info("sending data to trace-server");
    platform::network::Request request;
    request.method = "POST";
    // The path is appended as it is, so the server's base address must end with a slash.
    request.url = *server_ + "trace/send";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // The JSON is encoded because a bare "&" or "=" in it would split the form's fields.
    request.body = "trace=" + native::url::encode(document.dump()) + "&game=" + native::url::encode(game_.value_or("unknown")) +
                   "&version=" + native::url::encode(version_.value_or("unkown"));
    platform::network::Network::getInstance().request(std::move(request), lifetime_.guard([](const platform::network::Event&) {}));
}

}  // namespace qvlib
