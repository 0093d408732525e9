// Test screens that record what the board does with them, registered under short paths.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"

namespace navtest {

// Every call on a test screen, as "<name>.<operation>".
inline std::vector<std::string>& journal() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingScreen : public ui::common::screenhelper::Screen {
public:
    RecordingScreen(std::string name, Value params) : name_(std::move(name)), params_(std::move(params)) {
        journal().push_back(name_ + ".create");
    }
    void enter() override { journal().push_back(name_ + ".enter"); }
    void exit() override { journal().push_back(name_ + ".exit"); }
    void refresh() override { journal().push_back(name_ + ".refresh"); }
    std::optional<Value> getRestoreParams() override {
        if (!params_.is_object() || !params_.contains("restore")) return std::nullopt;
        return Value{{"restored", name_}};
    }
    const Value& params() const { return params_; }
    // Params {"outlives": true} make an overlay that outlives a change of the base screen.
    bool outlivesScreenChange() const override { return params_.is_object() && params_.value("outlives", false); }

private:
    std::string name_;
    Value params_;
};

// Registers screens "A", "B", "C", "D" and overlays "O", "P" (each a 100 x 100 view rectangle).
inline void registerTestScreens() {
    journal().clear();
    for (const char* name : {"A", "B", "C", "D", "O", "P"}) {
        ui::common::ScreenRegistry::getInstance().add(name, [name](const Value& params, const ui::common::ScreenCallbacks&) {
            return std::make_shared<RecordingScreen>(name, params);
        });
    }
}

}  // namespace navtest
