// What the HUD bars' tests share: the skin's images and layouts, the registered component types,
// a player record, and touches on the screen where a widget is drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/usermanager.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "ui/components/component_types.h"
#include "ui/layouts/layouts.h"

namespace hudtest {

class HudBarTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        ui::components::registerComponentTypes();
        setUser(Value::object());
    }

    // The player record with these fields over a level-1 player.
    static void setUser(const Value& fields) {
        Value user = {{"id", 1001}, {"name", "tester"}, {"level", 1}, {"xp", 0}, {"coins", 500}, {"gems", 20},
                      {"stamina", 5}, {"maxStamina", 10}, {"mana", 3}, {"maxMana", 10}};
        user.update(fields);
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(std::move(user)));
    }
    static game::UserManager& user() { return game::UserManager::getInstance(); }

    static std::shared_ptr<platform::display::Group> root() {
        return std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    // The text a one-line label widget shows (its last line, in front of its shadow); "?" without
    // one.
    template <typename WidgetPtr>
    static std::string textOf(const WidgetPtr& label) {
        if (!label) return "?";
        const auto it = label->renderer.lists.find("txtFields");
        if (it == label->renderer.lists.end() || it->second.empty()) return "?";
        const auto text = std::dynamic_pointer_cast<platform::display::Text>(it->second.back());
        return text ? text->text() : "?";
    }

    // A finger down and up again at a point of the screen.
    static void tapAt(double x, double y) {
        auto& input = platform::input::Input::getInstance();
        platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());  // once what appeared takes touches
        input.touch(1, platform::display::TouchPhase::began, x, y);
        input.touch(1, platform::display::TouchPhase::ended, x, y);
    }
    // The same on the middle of the object as drawn.
    static void tapOn(const platform::display::ObjectPtr& object) {
        ASSERT_TRUE(object);
        const auto box = object->contentBounds();
        tapAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    }
};

}  // namespace hudtest
