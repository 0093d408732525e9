// The popup of a card that reached its next level on the boss result screen, on the screen's
// centre: a dim layer, the card as it is now and its new level text. A tap or the back key
// closes it: it fades out over 500 ms, removes itself and calls back once. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/cardmanager.h"
#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_card_v3.h"

namespace ui::screens::bosscardresult {

class LevelUpPopup {
public:
    static constexpr double fadeMs = 500;

    // `before` is the card as it fought, `now` as it is after the experience.
    static std::shared_ptr<LevelUpPopup> create(const platform::display::GroupPtr& parent, const Value& before,
                                                const game::CardPtr& now, std::function<void()> onClosed);
    // Pushes the popup's own back handler; `exit` pops it.
    void enter();
    void exit();
    void close();

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const std::string& text() const { return text_; }

private:
    void build(const Value& before, const game::CardPtr& now);
    bool onTouch(const platform::display::TouchEvent& event);

    std::function<void()> onClosed_;
    std::string text_;
    bool entered_ = false;
    bool closing_ = false;
    std::shared_ptr<components::CompCardV3> card_;
    std::weak_ptr<platform::display::Group> view_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::bosscardresult
