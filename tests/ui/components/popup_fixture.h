// The small fixture of the popup tests: layouts loaded, the HUD locks recorded, and presses made
// as real touches on a button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "support/fixture.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_hud.h"
#include "ui/layouts/layouts.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

// Records "lock help" and "unlock" in the order the popups ask for them.
class RecordedLocks : public popup_hud::Locks {
public:
    explicit RecordedLocks(std::vector<std::string>& log) : log_(log) {}
    void lockButtons(const std::vector<std::string>& ids) override {
        for (const auto& id : ids) log_.push_back("lock " + id);
    }
    void unlockHud() override { log_.push_back("unlock"); }

private:
    std::vector<std::string>& log_;
};

// A tap: the touch begins and ends on the button.
inline void pressButton(const std::shared_ptr<widgets::DefaultButton>& button) {
    ASSERT_TRUE(button);
    const auto target = button->button();
    ASSERT_TRUE(target);
    const platform::display::ObjectPtr hit = target->collider ? target->collider : platform::display::ObjectPtr(target);
    for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
        platform::display::TouchEvent event;
        event.phase = phase;
        event.target = hit;
        hit->dispatchTouch(event);
    }
}

class PopupTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        prepare();
    }

    // Also for a fresh process state inside a table.
    void prepare() {
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        locks.clear();
        popup_hud::install(std::make_unique<RecordedLocks>(locks));
    }

    static void press(const std::shared_ptr<widgets::DefaultButton>& button) { pressButton(button); }

    // Every visible text under the object, in display order.
    static std::vector<std::string> textsUnder(const platform::display::ObjectPtr& object) {
        std::vector<std::string> texts;
        collect(object, texts);
        return texts;
    }

    // Whether the text shows under the object, also when wrapped onto several lines.
    static bool shows(const platform::display::ObjectPtr& object, const std::string& text) {
        std::string joined;
        for (const auto& shown : textsUnder(object)) joined += shown + " ";
        return joined.find(text) != std::string::npos;
    }

    std::vector<std::string> locks;

private:
    static void collect(const platform::display::ObjectPtr& object, std::vector<std::string>& texts) {
        if (!object || !object->isVisible) return;
        if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(object)) {
            if (!text->text().empty()) texts.push_back(text->text());
            return;
        }
        if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object))
            for (const auto& child : group->children()) collect(child, texts);
    }
};

// A `Popup` made on the stage (with the component types registered) before each test and
// removed after it.
template <class Popup>
class StagePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        registerComponentTypes();
        const auto stage = std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
        popup_ = Popup::create({.parent = stage});
        ASSERT_TRUE(popup_);
    }
    void TearDown() override {
        if (popup_) popup_->getViewObject()->removeSelf();
        popup_ = nullptr;
        PopupTest::TearDown();
    }

    std::shared_ptr<Popup> popup_;
};

}  // namespace ui::components
