// The screens that open by module path ("ui.screens.landingpage.landingpage_screen"). Each
// folder of screens fills the registry with an explicit registration function at start-up; a
// path nobody registered is logged and opens nothing.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/common/screenhelper.h"

namespace ui::common {

using ScreenFactory = std::function<screenhelper::ScreenPtr(const Value& params, const ScreenCallbacks& callbacks)>;

class ScreenRegistry {
public:
    static ScreenRegistry& getInstance();
    static void resetForTests();

    // Registers (or replaces) the screen module at `path`.
    void add(const std::string& path, ScreenFactory factory);
    // Registers a plain stand-in for a screen that is still to come; a later add() replaces it.
    void addStandIn(const std::string& path, ScreenFactory factory);
    bool has(const std::string& path) const { return factories_.count(path) != 0; }
    // Whether the path holds a stand-in rather than its own screen.
    bool isStandIn(const std::string& path) const { return standIns_.count(path) != 0; }
    // Every registered path, in alphabetical order.
    std::vector<std::string> paths() const;
    // The new screen, or nullptr (logged) for an unknown path or a module that built nothing.
    screenhelper::ScreenPtr create(const std::string& path, const Value& params, const ScreenCallbacks& callbacks) const;
    // Logs and answers false for a path nobody registered.
    bool check(const std::string& path) const;

    // The pictures (logical image paths) the screen at `path` shows as it opens; `decodeAhead`
    // starts decoding them off the main thread when it is about to open.
    void setPictures(const std::string& path, std::vector<std::string> pictures);
    void decodeAhead(const std::string& path) const;

private:
    std::map<std::string, ScreenFactory> factories_;
    std::map<std::string, std::vector<std::string>> pictures_;
    std::set<std::string> standIns_;
};

}  // namespace ui::common
