#include "platform/input/script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/input/input.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/native/textfield.h"

namespace platform::input {

namespace {

using display::TouchPhase;
using Json = nlohmann::json;

constexpr std::size_t maxLineBytes = 4096;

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

// The step of one line, or why the line is none.
std::string readStep(std::string_view text, ScriptStep& step) {
    const auto parsed = platform::json::parse(text, platform::json::Limits{maxLineBytes, 8});
    if (!parsed) return "no JSON (" + parsed.error + ")";
    const Json& line = *parsed.value;
    if (!line.is_object()) return "not a JSON object";
    const auto at = numberField(line, "t");
    if (!at || *at < 0) return "\"t\" must be a number of milliseconds, 0 or more";
    step.atMs = *at;
    const std::string kind = textField(line, "kind").value_or("");
    const auto phase = textField(line, "phase");

    if (kind == "key") {
        const auto key = textField(line, "key");
        if (!key || key->empty()) return "a key step needs \"key\"";
        step.key = *key;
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
    if (kind != "touch" && kind != "drag") return "\"kind\" must be \"touch\", \"drag\", \"key\" or \"text\"";
    const auto x = numberField(line, "x");
    const auto y = numberField(line, "y");
    if (!x || !y) return "a " + kind + " step needs numbers \"x\" and \"y\"";
    step.x = *x;
    step.y = *y;
    if (line.contains("id")) {
        const auto id = numberField(line, "id");
        if (!id || *id != std::floor(*id) || *id < 1 || *id > 1000) return "a touch's \"id\" is a whole number from 1 to 1000";
        step.touchId = static_cast<int>(*id);
    }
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

void run(const ScriptStep& step) {
    Input& input = Input::getInstance();
    switch (step.kind) {
        case ScriptStep::Kind::tap:
            input.touch(step.touchId, TouchPhase::began, step.x, step.y);
            input.touch(step.touchId, TouchPhase::ended, step.x, step.y);
            break;
        case ScriptStep::Kind::touch:
            input.touch(step.touchId, step.phase, step.x, step.y);
            break;
        case ScriptStep::Kind::keyPress:
            input.key({"down", step.key});
            input.key({"up", step.key});
            break;
        case ScriptStep::Kind::key:
            input.key({step.keyPhase, step.key});
            break;
        case ScriptStep::Kind::text:
            if (auto* field = native::TextFields::getInstance().focused()) {
                field->type(step.text);
            } else {
                log(LogLevel::warning, "input: no text field has the focus; the typed text is dropped");
            }
            break;
    }
}

}  // namespace

InputScript InputScript::parse(std::string_view text, const std::string& source) {
    InputScript script;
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
        if (const std::string error = readStep(line, step); !error.empty()) {
            log(LogLevel::error,
                "input: " + source + " line " + std::to_string(number) + ": " + error + "; the line is skipped");
            continue;
        }
        script.steps_.push_back(std::move(step));
    }
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.atMs < b.atMs; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log(LogLevel::error, "input: the script " + file + " cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file);
}

void InputScript::feedDue(double nowMs) {
    while (next_ < steps_.size() && steps_[next_].atMs <= nowMs) run(steps_[next_++]);
}

}  // namespace platform::input
