// What the overlay tests read of the screen board and do on it: the navigation and the back key,
// the screen on top and its view, the texts that view shows, and real taps through the input.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"

namespace ui::screens::overlays::overlay_tests {

struct OverlayBoard {
    static common::NavControllerV3& nav() { return common::NavControllerV3::getInstance(); }
    static common::BackButtonManager& backKey() { return common::BackButtonManager::getInstance(); }
    static std::string top() { return common::ScreenBoard::getInstance().getTopScreenName(); }
    static platform::display::GroupPtr topView() {
        const auto entry = common::ScreenBoard::getInstance().getTopScreen();
        return entry ? entry->instance->getView() : nullptr;
    }

    // The first visible text object showing `text` under the object.
    static platform::display::ObjectPtr textObject(const platform::display::ObjectPtr& object, const std::string& text) {
        if (!object || !object->isVisible) return nullptr;
        if (const auto shown = std::dynamic_pointer_cast<platform::display::Text>(object))
            return shown->text() == text ? object : nullptr;
        if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object)) {
            for (const auto& child : group->children())
                if (const auto found = textObject(child, text)) return found;
        }
        return nullptr;
    }
    static bool shows(const std::string& text) { return textObject(topView(), text) != nullptr; }

    // A tap as the player makes it: once what appeared takes touches.
    static void tapAt(double x, double y) {
        auto& input = platform::input::Input::getInstance();
        platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());
        input.touch(1, platform::display::TouchPhase::began, x, y);
        input.touch(1, platform::display::TouchPhase::ended, x, y);
    }
    // A real tap on the middle of the object as drawn.
    static void tapOn(const platform::display::ObjectPtr& object, const std::string& what = "") {
        ASSERT_TRUE(object) << what;
        const auto box = object->contentBounds();
        tapAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    }
    // Real taps on the middle of the text as drawn, all where it stood at the first.
    static void tapText(const std::string& text, int times = 1) {
        const auto object = textObject(topView(), text);
        ASSERT_TRUE(object) << text;
        const auto box = object->contentBounds();
        for (int i = 0; i < times; ++i) tapAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    }
};

}  // namespace ui::screens::overlays::overlay_tests
