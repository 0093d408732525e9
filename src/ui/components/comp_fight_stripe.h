// A player's stripe in the fight view: two separators, the portrait under its frame and the name.
// Player 1's stripe lies at the bottom, player 2's (`enemy`) at the top. Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components {

class CompFightStripe {
public:
    static constexpr const char* separatorImg = "assets/gfx/hud/commons/seperator_big.png";
    static constexpr const char* placeholderImg = "assets/gfx/hud/rewardcards/card_money01_thumb.png";
    static constexpr const char* frameImg = "assets/gfx/hud/fight/hud_player02.png";
    static constexpr const char* nameStyle = "fightPlayer1Name";
    static constexpr const char* placeholderName = "Player1";
    static constexpr double portraitSize = 40;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout;
        bool enemy = false;
    };
    static std::shared_ptr<CompFightStripe> create(const Options& options);

    struct Params {
        std::optional<std::string> playerName;
        std::optional<std::string> playerImage;
    };
    void update(const Params& params);
    void enter() {}
    void exit() {}
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The portrait: the target of animations over the player's picture.
    pellux::widgets::WidgetPtr getPlayerImageObject() const { return portrait_.lock(); }
    pellux::widgets::WidgetPtr nameLabel() const { return name_.lock(); }

private:
    void build(bool enemy);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> portrait_;
    std::weak_ptr<pellux::widgets::Widget> name_;
};

}  // namespace ui::components
