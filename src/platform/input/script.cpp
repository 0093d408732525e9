#include "platform/input/script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/display/stage.h"
#include "platform/display/stage_changes.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/log_watch.h"
#include "platform/native/textfield.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace platform::input {

namespace {

using display::Point;
using display::TouchPhase;
using Json = nlohmann::json;

constexpr std::size_t maxLineBytes = 4096;
constexpr double maxDurationMs = 600000;

struct TargetsHolder {
    std::unique_ptr<ScriptTargets> targets;
};
using TargetsSlot = platform::Singleton<TargetsHolder>;

std::optional<TouchPhase> touchPhaseNamed(const std::string& name) {
    for (TouchPhase phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended, TouchPhase::cancelled}) {
        if (name == display::touchPhaseName(phase)) return phase;
    }
    return std::nullopt;
}

std::optional<std::string> textField(const Json& line, const char* name) {
    const auto it = line.find(name);
    if (it == line.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<double> numberField(const Json& line, const char* name) {
    const auto it = line.find(name);
    if (it == line.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// Reads the finger's "id"; the reason when it is bad.
std::optional<std::string> readTouchId(const Json& line, ScriptStep& step) {
    if (!line.contains("id")) return std::nullopt;
    const auto id = numberField(line, "id");
    if (!id || *id != std::floor(*id) || *id < 1 || *id > 1000) return "a touch's \"id\" is a whole number from 1 to 1000";
    step.touchId = static_cast<int>(*id);
    return std::nullopt;
}

// A duration of at least `least` milliseconds, `fallback` when absent; none when bad.
std::optional<double> durationField(const Json& line, const char* name, double fallback, double least) {
    if (!line.contains(name)) return fallback;
    const auto value = numberField(line, name);
    if (!value || *value < least || *value > maxDurationMs) return std::nullopt;
    return *value;
}

std::string readWidgetStep(const Json& line, const std::string& kind, ScriptStep& step) {
    step.target = textField(line, "widget").value_or("");
    if (step.target.empty()) return "a " + kind + " step's \"widget\" names a widget id";
    if (const auto error = readTouchId(line, step)) return *error;
    if (kind == "tap") {
        step.kind = ScriptStep::Kind::widgetTap;
        return "";
    }
    step.kind = ScriptStep::Kind::widgetDrag;
    step.dropOn = textField(line, "to").value_or("");
    if (step.dropOn.empty()) return "a drag from a widget needs \"to\", the id of the widget it ends on";
    const auto ms = durationField(line, "ms", InputScript::defaultDragMs, 0);
    if (!ms) return "a drag's \"ms\" is a number of milliseconds from 0 to 600000";
    step.durationMs = *ms;
    return "";
}

std::string readWait(const Json& line, ScriptStep& step) {
    const auto screen = textField(line, "screen");
    const auto widget = textField(line, "widget");
    const auto logged = textField(line, "log");
    const int named = screen.has_value() + widget.has_value() + logged.has_value();
    const auto& target = screen ? screen : widget ? widget : logged;
    if (named != 1 || target->empty())
        return "a waitFor step names either a \"screen\" path or a \"widget\" id, or a \"log\" text";
    step.kind = screen ? ScriptStep::Kind::waitForScreen
                : widget ? ScriptStep::Kind::waitForWidget
                         : ScriptStep::Kind::waitForLog;
    step.target = *target;
    const auto timeout = durationField(line, "timeout", InputScript::defaultTimeoutMs, 1);
    if (!timeout) return "a waitFor's \"timeout\" is a number of milliseconds from 1 to 600000";
    step.timeoutMs = *timeout;
    if (line.contains("tapping")) {
        const Json& tapping = line["tapping"];
        const auto isId = [](const Json& each) { return each.is_string() && !each.get<std::string>().empty(); };
        if (isId(tapping)) step.tapping = {tapping.get<std::string>()};
        else if (tapping.is_array() && !tapping.empty() && std::ranges::all_of(tapping, isId))
            for (const Json& each : tapping) step.tapping.push_back(each.get<std::string>());
        else return "a waitFor's \"tapping\" names a widget id or a list of them";
    }
    if (line.contains("swiping")) {
        const auto it = line.find("swiping");
        const bool fourNumbers = it->is_array() && it->size() == 4 &&
                                 std::ranges::all_of(*it, [](const Json& each) { return each.is_number(); });
        if (!fourNumbers || !step.tapping.empty())
            return "a waitFor's \"swiping\" is four numbers, [fromX, fromY, toX, toY], and comes without \"tapping\"";
        const auto at = [&](std::size_t i) { return (*it)[i].get<double>(); };
        step.swipe = {{at(0), at(1)}, {at(2), at(3)}};
    }
    const auto every = durationField(line, "every",
                                     step.swipe ? InputScript::defaultSwipingMs : InputScript::defaultTappingMs, 1);
    if (!every) return "a waitFor's \"every\" is a number of milliseconds from 1 to 600000";
    step.everyMs = *every;
    return "";
}

// The step of one line, or why the line is none.
std::string readStep(std::string_view text, ScriptStep& step) {
    const auto parsed = platform::json::parse(text, platform::json::Limits{maxLineBytes, 8});
    if (!parsed) return "no JSON (" + parsed.error + ")";
    const Json& line = *parsed.value;
    if (!line.is_object()) return "not a JSON object";
    if (line.contains("t")) {
        const auto at = numberField(line, "t");
        if (!at || *at < 0) return "\"t\" must be a number of milliseconds, 0 or more";
        step.atMs = *at;
    }
    const std::string kind = textField(line, "kind").value_or("");
    const auto phase = textField(line, "phase");

    if (kind == "key") {
        const auto key = textField(line, "key");
        if (!key || key->empty()) return "a key step needs \"key\"";
        step.key = *key;
        const auto shift = line.find("shift");
        step.shift = shift != line.end() && shift->is_boolean() && shift->get<bool>();
        if (!phase) {
            step.kind = ScriptStep::Kind::keyPress;
        } else if (*phase == "down" || *phase == "up") {
            step.kind = ScriptStep::Kind::key;
            step.keyPhase = *phase;
        } else {
            return "a key's \"phase\" is \"down\" or \"up\"";
        }
        return "";
    }
    if (kind == "text") {
        const auto typed = textField(line, "text");
        if (!typed || typed->empty()) return "a text step needs \"text\"";
        step.kind = ScriptStep::Kind::text;
        step.text = *typed;
        return "";
    }
    if (kind == "waitFor") return readWait(line, step);
    if (kind == "quit") {
        step.kind = ScriptStep::Kind::quit;
        return "";
    }
    if (kind == "snapshot") {
        step.kind = ScriptStep::Kind::snapshot;
        step.file = textField(line, "file").value_or("");
        return step.file.empty() ? "a snapshot step's \"file\" names the PNG to write" : "";
    }
    if (kind == "read") {
        step.kind = ScriptStep::Kind::read;
        step.target = textField(line, "widget").value_or("");
        return step.target.empty() ? "a read step's \"widget\" names a widget id" : "";
    }
    if (kind == "tap" || (kind == "drag" && line.contains("widget"))) return readWidgetStep(line, kind, step);
    if (kind != "touch" && kind != "drag")
        return "\"kind\" must be \"touch\", \"drag\", \"tap\", \"waitFor\", \"key\", \"text\", \"read\", \"snapshot\" or "
               "\"quit\"";
    const auto x = numberField(line, "x");
    const auto y = numberField(line, "y");
    if (!x || !y) return "a " + kind + " step needs numbers \"x\" and \"y\"";
    step.x = *x;
    step.y = *y;
    if (const auto error = readTouchId(line, step)) return *error;
    if (!phase) {
        // A touch without a phase is a tap; a drag moves the finger that is down.
        step.kind = kind == "touch" ? ScriptStep::Kind::tap : ScriptStep::Kind::touch;
        step.phase = TouchPhase::moved;
        return "";
    }
    const auto named = touchPhaseNamed(*phase);
    if (!named) return "a touch's \"phase\" is \"began\", \"moved\", \"ended\" or \"cancelled\"";
    step.kind = ScriptStep::Kind::touch;
    step.phase = *named;
    return "";
}

bool isWait(const ScriptStep& step) {
    return step.kind == ScriptStep::Kind::waitForScreen || step.kind == ScriptStep::Kind::waitForWidget ||
           step.kind == ScriptStep::Kind::waitForLog;
}

// How a failed step is named in its log line.
std::string describe(const ScriptStep& step) {
    switch (step.kind) {
        case ScriptStep::Kind::widgetTap: return "tap on \"" + step.target + "\"";
        case ScriptStep::Kind::widgetDrag: return "drag from \"" + step.target + "\" to \"" + step.dropOn + "\"";
        case ScriptStep::Kind::waitForScreen: return "waitFor screen \"" + step.target + "\"";
        case ScriptStep::Kind::waitForWidget: return "waitFor widget \"" + step.target + "\"";
        case ScriptStep::Kind::waitForLog: return "waitFor log \"" + step.target + "\"";
        case ScriptStep::Kind::read: return "read of \"" + step.target + "\"";
        default: return "step";
    }
}

bool shown(const display::DisplayObject& object) {
    return object.isVisible && object.alpha > 0 && !object._quorvel_object_removed();
}

bool encloses(const display::DisplayObject& outer, const display::DisplayObject& inner) {
    for (const display::DisplayObject* each = &inner; each; each = each->parent())
        if (each == &outer) return true;
    return false;
}

// The least opacity of a layer that hides what lies under it from the player.
constexpr double coveringOpacity = 0.05;

// How opaque the object is drawn: its fill's alpha times its own and every ancestor's.
double drawnOpacity(const display::DisplayObject& object) {
    double opacity = object.fill.a;
    for (const display::DisplayObject* each = &object; each; each = each->parent())
        opacity *= each->isVisible ? each->alpha : 0;
    return opacity;
}

// Whether the point is hidden from the player's finger: above the object lies a drawn layer over
// the whole screen (a popup's veil, another screen's backdrop) that is neither the object, inside
// it, nor one of its parents. A transparent catcher does not hide: it may pass the tap on.
bool underFullScreenLayer(const display::DisplayObject& object, Point point, const display::Bounds& screen) {
    for (const display::ObjectPtr& hit : display::Stage::getInstance().hitTest(point)) {
        if (encloses(object, *hit)) return false;
        if (encloses(*hit, object) || dynamic_cast<const display::Group*>(hit.get())) continue;
        if (drawnOpacity(*hit) < coveringOpacity) continue;
        const display::Bounds box = hit->contentBounds();
        if (box.xMin <= screen.xMin && box.yMin <= screen.yMin && box.xMax >= screen.xMax && box.yMax >= screen.yMax)
            return true;
    }
    return false;
}

// The centre of the object's content box while a player can see it there: the object is on the
// stage, it and every ancestor are shown (visible, not fully transparent), and the centre lies
// on the screen and inside every ancestor's mask; for a `reachable` centre also no full-screen
// layer lies over it. None otherwise.
std::optional<Point> visibleCentre(const display::DisplayObject& object, bool reachable = false) {
    const display::Stage& stage = display::Stage::getInstance();
    const display::DisplayObject* top = &object;
    for (const display::DisplayObject* each = &object; each; each = each->parent()) {
        if (!shown(*each)) return std::nullopt;
        top = each;
    }
    if (top != stage.rootPtr().get()) return std::nullopt;
    const display::Bounds box = object.contentBounds();
    const Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    const display::Bounds screen{stage.screenOriginX(), stage.screenOriginY(),
                                 stage.screenOriginX() + stage.viewableContentWidth(),
                                 stage.screenOriginY() + stage.viewableContentHeight()};
    if (!screen.contains(centre)) return std::nullopt;
    for (const display::Group* group = object.parent(); group; group = group->parent()) {
        const auto& mask = group->mask();
        if (!mask) continue;
        if (mask->xScale == 0 || mask->yScale == 0) return std::nullopt;
        const Point local = group->contentToLocal(centre);
        if (std::abs((local.x - mask->x) / mask->xScale) > mask->width / 2 ||
            std::abs((local.y - mask->y) / mask->yScale) > mask->height / 2)
            return std::nullopt;
    }
    if (reachable && underFullScreenLayer(object, centre, screen)) return std::nullopt;
    return centre;
}

std::optional<Point> visibleWidgetCentre(const std::string& id, bool reachable = false) {
    const ScriptTargets* targets = ScriptTargets::installed();
    const display::ObjectPtr widget = targets ? targets->widget(id) : nullptr;
    return widget ? visibleCentre(*widget, reachable) : std::nullopt;
}

// Where a tapping wait taps: the first of its widgets that a tap would reach, else the first
// visible one (a single widget is tapped wherever it shows).
std::optional<Point> tappingCentre(const std::vector<std::string>& ids) {
    for (const bool reachable : {true, false})
        for (const std::string& id : ids)
            if (const auto centre = visibleWidgetCentre(id, reachable)) return centre;
    return std::nullopt;
}

void tapAt(int touchId, Point point) {
    Input::getInstance().touch(touchId, TouchPhase::began, point.x, point.y);
    Input::getInstance().touch(touchId, TouchPhase::ended, point.x, point.y);
}

struct ShownText {
    std::string text;
    Point centre;
};

// The texts a player sees over the area: every visible text below `object` whose centre lies
// in the box, in drawing order. A text drawn again just beside itself (its shadow) counts once.
void collectTextsOver(const display::DisplayObject& object, const display::Bounds& area, std::vector<ShownText>& texts) {
    constexpr double shadowReach = 3;
    if (!shown(object)) return;
    if (const auto* text = dynamic_cast<const display::Text*>(&object)) {
        const auto centre = visibleCentre(*text);
        if (text->text().empty() || !centre || !area.contains(*centre)) return;
        const bool shadow = !texts.empty() && texts.back().text == text->text() &&
                            std::abs(texts.back().centre.x - centre->x) <= shadowReach &&
                            std::abs(texts.back().centre.y - centre->y) <= shadowReach;
        if (shadow) texts.back().centre = *centre;
        else texts.push_back({text->text(), *centre});
    } else if (const auto* group = dynamic_cast<const display::Group*>(&object)) {
        for (const auto& child : group->children()) collectTextsOver(*child, area, texts);
    }
}

}  // namespace

void ScriptTargets::install(std::unique_ptr<ScriptTargets> targets) {
    TargetsSlot::get().targets = std::move(targets);
}

const ScriptTargets* ScriptTargets::installed() {
    const TargetsHolder* holder = TargetsSlot::find();
    return holder ? holder->targets.get() : nullptr;
}

InputScript InputScript::parse(std::string_view text, const std::string& source) {
    InputScript script;
    script.source_ = source;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;
        ScriptStep step;
        step.line = number;
        if (const std::string error = readStep(line, step); !error.empty()) {
            log(LogLevel::error,
                "input: " + source + " line " + std::to_string(number) + ": " + error + "; the line is skipped");
            continue;
        }
        script.steps_.push_back(std::move(step));
    }
    // The steps between two waits play in time order; each wait stays after the steps before it.
    auto& steps = script.steps_;
    for (auto begin = steps.begin(); begin != steps.end();) {
        const auto wait = std::find_if(begin, steps.end(), isWait);
        std::stable_sort(begin, wait, [](const ScriptStep& a, const ScriptStep& b) { return a.atMs < b.atMs; });
        begin = wait == steps.end() ? wait : wait + 1;
    }
    // The log waits hear every line from now on, so a line logged before its wait began counts.
    auto waits = std::make_shared<LogWaits>();
    for (const ScriptStep& step : steps)
        if (step.kind == ScriptStep::Kind::waitForLog) waits->wanted.push_back(step.target);
    if (!waits->wanted.empty()) {
        script.logWaits_ = waits;
        script.logWatch_ = watchLog([weak = std::weak_ptr<LogWaits>(waits)](LogLevel, const std::string& line) {
            const auto shared = weak.lock();
            if (!shared) return;
            for (const std::string& text : shared->wanted)
                if (line.find(text) != std::string::npos && std::ranges::find(shared->seen, text) == shared->seen.end())
                    shared->seen.push_back(text);
        });
    }
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log(LogLevel::error, "input: the script " + file + " cannot be read");
        return std::nullopt;
    }
    // A huge or endless file (/dev/zero) is refused after the largest script we take.
    std::string text(maxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxScriptBytes) {
        log(LogLevel::error, "input: the script " + file + " is larger than " + std::to_string(maxScriptBytes >> 20) +
                                 " MB (or endless); refused");
        return std::nullopt;
    }
    return parse(text, file);
}

namespace {

// A key step's event, with the code the platform gives that key.
KeyEvent keyEvent(const std::string& phase, const ScriptStep& step) {
    return {phase, step.key, nativeKeyCode(step.key, windowsKeyCodes()), step.shift};
}

// The finger a step touches the screen with, if it does.
std::optional<int> fingerOf(const ScriptStep& step) {
    switch (step.kind) {
        case ScriptStep::Kind::tap:
        case ScriptStep::Kind::touch:
        case ScriptStep::Kind::widgetTap:
        case ScriptStep::Kind::widgetDrag:
            return step.touchId;
        default:
            return std::nullopt;
    }
}

}  // namespace

void InputScript::feedDue(double nowMs) {
    // A finger gets one touch event a frame, so a gesture keeps its shape when frames come late.
    std::vector<int> touched;
    const auto touchedAlready = [&](std::optional<int> finger) {
        return finger && std::find(touched.begin(), touched.end(), *finger) != touched.end();
    };
    while (!failed_) {
        const bool moveDue = !moves_.empty() && moves_.front().atMs <= nowMs;
        if (next_ < steps_.size()) {
            const ScriptStep& step = steps_[next_];
            const double dueMs = originMs_ + step.atMs;
            if (isWait(step)) {
                // A wait begins once the drag before it has ended.
                if (moveDue) {
                    // falls through to the move below
                } else if (moves_.empty() && dueMs <= nowMs && hold(step, nowMs)) {
                    ++next_;
                    continue;
                } else {
                    return;
                }
            } else if (dueMs <= nowMs && (!moveDue || dueMs <= moves_.front().atMs)) {
                if (touchedAlready(fingerOf(step))) return;
                if (const auto finger = fingerOf(step)) touched.push_back(*finger);
                ++next_;
                run(step, nowMs);
                continue;
            }
        }
        if (!moveDue || touchedAlready(moves_.front().touchId)) return;
        const Move move = moves_.front();
        moves_.pop_front();
        // A finger lifted right after a late move would cut the rest written before it short.
        if (const double lateMs = nowMs - move.atMs; lateMs > 0) {
            const auto next = std::ranges::find(moves_, move.touchId, &Move::touchId);
            if (next != moves_.end() && next->phase == TouchPhase::ended) next->atMs += lateMs;
        }
        touched.push_back(move.touchId);
        Input::getInstance().touch(move.touchId, move.phase, move.point.x, move.point.y);
    }
}

void InputScript::run(const ScriptStep& step, double nowMs) {
    display::markStageChanged();
    Input& input = Input::getInstance();
    switch (step.kind) {
        case ScriptStep::Kind::tap:
            tapAt(step.touchId, {step.x, step.y});
            break;
        case ScriptStep::Kind::touch:
            input.touch(step.touchId, step.phase, step.x, step.y);
            break;
        case ScriptStep::Kind::keyPress:
            input.key(keyEvent("down", step));
            input.key(keyEvent("up", step));
            break;
        case ScriptStep::Kind::key:
            input.key(keyEvent(step.keyPhase, step));
            break;
        case ScriptStep::Kind::text:
            if (auto* field = native::TextFields::getInstance().focused()) {
                field->type(step.text);
            } else {
                log(LogLevel::warning, "input: no text field has the focus; the typed text is dropped");
            }
            break;
        case ScriptStep::Kind::widgetTap:
            if (const auto centre = centreOf(step, step.target)) tapAt(step.touchId, *centre);
            break;
        case ScriptStep::Kind::widgetDrag: {
            const auto from = centreOf(step, step.target);
            const auto to = from ? centreOf(step, step.dropOn) : std::nullopt;
            if (!to) break;
            input.touch(step.touchId, TouchPhase::began, from->x, from->y);
            // About one move a frame, the last one onto the target, where the touch ends.
            const int moves = std::max(1, static_cast<int>(std::ceil(step.durationMs / runtime::Runtime::frameMs)));
            for (int i = 1; i <= moves; ++i) {
                const double part = static_cast<double>(i) / moves;
                const Point point{from->x + (to->x - from->x) * part, from->y + (to->y - from->y) * part};
                moves_.push_back({nowMs + step.durationMs * part, TouchPhase::moved, step.touchId, point});
            }
            moves_.push_back({nowMs + step.durationMs, TouchPhase::ended, step.touchId, *to});
            break;
        }
        case ScriptStep::Kind::read:
            if (centreOf(step, step.target)) {
                std::vector<ShownText> texts;
                collectTextsOver(*display::Stage::getInstance().rootPtr(),
                                 ScriptTargets::installed()->widget(step.target)->contentBounds(), texts);
                std::string shownText;
                for (const ShownText& each : texts) shownText += (shownText.empty() ? "" : " | ") + each.text;
                log(LogLevel::info, "input: " + source_ + " line " + std::to_string(step.line) + ": \"" + step.target +
                                        "\" shows \"" + shownText + "\"");
            }
            break;
        case ScriptStep::Kind::snapshot:
            snapshots_.push_back(step.file);
            break;
        case ScriptStep::Kind::quit:
            runtime::Runtime::getInstance().requestQuit();
            break;
        case ScriptStep::Kind::waitForScreen:
        case ScriptStep::Kind::waitForWidget:
        case ScriptStep::Kind::waitForLog:
            break;
    }
}

bool InputScript::hold(const ScriptStep& step, double nowMs) {
    if (!waitingSinceMs_) waitingSinceMs_ = nowMs;
    const ScriptTargets* targets = ScriptTargets::installed();
    bool held = false;
    if (step.kind == ScriptStep::Kind::waitForScreen) held = targets && targets->isCurrent(step.target);
    else if (step.kind == ScriptStep::Kind::waitForWidget) held = widgetShows(step);
    else held = std::ranges::find(logWaits_->seen, step.target) != logWaits_->seen.end();
    if (held) {
        originMs_ = nowMs;
        waitingSinceMs_.reset();
        lastTapMs_.reset();
        swipedWidgetAt_.reset();
        return true;
    }
    if (!step.tapping.empty() && (!lastTapMs_ || nowMs - *lastTapMs_ >= step.everyMs)) {
        if (const auto centre = tappingCentre(step.tapping)) {
            lastTapMs_ = nowMs;
            Input::getInstance().touch(step.touchId, TouchPhase::began, centre->x, centre->y);
            Input::getInstance().touch(step.touchId, TouchPhase::ended, centre->x, centre->y);
        }
    }
    // No swipe while the widget shows, even moving: the next one could carry it past.
    if (step.swipe && !swipedWidgetAt_ && (!lastTapMs_ || nowMs - *lastTapMs_ >= step.everyMs)) {
        lastTapMs_ = nowMs;
        queueSwipe(step, nowMs);
    }
    if (nowMs - *waitingSinceMs_ >= step.timeoutMs) {
        const char* state = step.kind == ScriptStep::Kind::waitForScreen   ? "not current"
                            : step.kind == ScriptStep::Kind::waitForWidget ? "not visible"
                                                                           : "not logged";
        fail(step, std::string(state) + " after " + std::to_string(static_cast<long long>(step.timeoutMs)) + " ms");
    }
    return false;
}

// The wait's widget is visible; for a swiping wait it has also stood still since the last check,
// so a slider still easing after a swipe does not count until it stops.
bool InputScript::widgetShows(const ScriptStep& step) {
    // A wait that taps its way to the widget holds once a tap would reach it: a picture that
    // came over it in the meantime (a card's level-up, say) is tapped away first.
    const auto centre = visibleWidgetCentre(step.target, !step.tapping.empty());
    if (!step.swipe) return centre.has_value();
    constexpr double stillWithin = 0.5;
    const bool still = centre && swipedWidgetAt_ && std::abs(centre->x - swipedWidgetAt_->x) < stillWithin &&
                       std::abs(centre->y - swipedWidgetAt_->y) < stillWithin;
    swipedWidgetAt_ = centre;
    return still;
}

// Down on the swipe's first point, a few moves to the second, a rest there, up. The wait is
// checked again once the finger has lifted.
void InputScript::queueSwipe(const ScriptStep& step, double nowMs) {
    const auto& [from, to] = *step.swipe;
    constexpr int moves = 5;
    swipedWidgetAt_.reset();
    Input::getInstance().touch(step.touchId, TouchPhase::began, from.x, from.y);
    for (int i = 1; i <= moves; ++i) {
        const double part = static_cast<double>(i) / moves;
        moves_.push_back({nowMs + swipeMoveMs * part, TouchPhase::moved, step.touchId,
                          {from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part}});
    }
    moves_.push_back({nowMs + swipeMoveMs + swipeRestMs, TouchPhase::ended, step.touchId, to});
}

std::optional<Point> InputScript::centreOf(const ScriptStep& step, const std::string& id) {
    // A tap or a drag needs its widget within the finger's reach, a read only in sight.
    const auto centre = visibleWidgetCentre(id, step.kind != ScriptStep::Kind::read);
    if (!centre) fail(step, "no widget \"" + id + "\" is visible");
    return centre;
}

void InputScript::fail(const ScriptStep& step, const std::string& why) {
    failed_ = true;
    moves_.clear();
    const ScriptTargets* targets = ScriptTargets::installed();
    const std::string top = targets ? targets->topScreen() : std::string();
    log(LogLevel::error, "input: " + source_ + " line " + std::to_string(step.line) + ": " + describe(step) + ": " +
                             why + " (on top: " + (top.empty() ? "nothing" : top) + "); the script stops");
}

}  // namespace platform::input
