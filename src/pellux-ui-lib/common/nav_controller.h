// The toolkit's first scene-stack controller (apart from the game's navigation): one module-wide
// stack, bottom first, of scene entries (a scene of the engine's scene manager) and view entries
// (a pair of show and hide functions inside the current scene). Listeners receive the records
// {type "LEAVE" or "ENTER", name, stackSize, trackingContext} of the top entry around every
// change, unless events are blocked ("event dispatching is blocked" is then logged).
//
// An entry is a view exactly when it has `actualScene`, and showable when it has `show`. Every
// entry needs a scene or an id: a record of one without is asserted through the debug logger.
// A view's `show` is a shared function so that `popViews` can tell it apart from any other.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/listener_list.h"
#include "qvlib/value.h"

namespace pellux::common::nav_controller {

using ShowFn = std::shared_ptr<const std::function<void()>>;
inline ShowFn showFn(std::function<void()> fn) { return std::make_shared<const std::function<void()>>(std::move(fn)); }

struct Entry {
    std::optional<std::string> scene{};
    std::optional<std::string> name{};
    Value pushParams = Value::object();
    Value popParams = Value::object();
    // Views only.
    std::optional<std::string> actualScene{};
    ShowFn show{};
    std::function<void()> hide{};
    std::optional<std::string> id{};
    bool keepBottomHud = false;
    Value trackingContext{};

    bool isView() const { return actualScene.has_value(); }
    bool isShowable() const { return show != nullptr; }
};
using EntryPtr = std::shared_ptr<const Entry>;

using Listener = std::function<void(const Value& event)>;
platform::ListenerId addListener(Listener fn);
void removeListener(platform::ListenerId id);
void blockEvents();
void unblockEvents();

// Pushing a scene that is already on top pushes nothing and tells the scene (`backOnTop`).
void pushScene(const std::string& scene, std::optional<std::string> name = std::nullopt,
               const Value& pushParams = Value(), const Value& popParams = Value(), bool asRoot = false);
// `pushScene` as the only entry of the stack.
void setScene(const std::string& scene, std::optional<std::string> name = std::nullopt,
              const Value& pushParams = Value(), const Value& popParams = Value());
// A view with the id of a view on the stack hides and replaces it.
void pushView(ShowFn show, std::function<void()> hide, std::optional<std::string> name = std::nullopt,
              std::optional<std::string> id = std::nullopt, bool keepBottomHud = false,
              const Value& trackingContext = Value());

void popScene();
// As `popScene`; the transition's params are `params` when given, else the removed entry's.
void popSceneMod(const Value& params = Value());
void popToFirstSceneMod(const Value& params = Value());
void popToScene(const EntryPtr& entry);
void popView();
void popViewsFixed();
// Pops until the view whose `show` is `show` has been removed.
void popViews(const ShowFn& show);

// The top entry, or {scene "undefined"} on an empty stack.
EntryPtr getActual();
const std::vector<EntryPtr>& getStack();
std::size_t getStackSize();
bool isRootScene();
bool topIsScene();
bool isOnStack(const std::string& id);
// The name of the entry below the top ("Back" when it has none); nothing below two entries.
std::optional<std::string> getBackName();
const std::string& getSceneBefore();

void setAutoPurge(bool purge);
void setDefaultFading(const std::string& effect, double time);

}  // namespace pellux::common::nav_controller
