// The large decoration over a card's top edge: a top ornament with a short text ("NEW",
// "FUSED", "LEVEL UP"), an ornament hanging down on either side, and optional looping sparkles.
// Owned by its view.
#pragma once

#include <memory>
#include <string>

#include "ui/components/card_decoration.h"
#include "ui/components/comp_anim_player.h"

namespace ui::components {

class CompCardDecoration : public CardDecoration {
public:
    static constexpr const char* topOrnament = "assets/gfx/hud/cardframe/ornament_top.png";
    static constexpr const char* rightOrnament = "assets/gfx/hud/cardframe/ornament_right.png";
    static constexpr const char* leftOrnament = "assets/gfx/hud/cardframe/ornament_left.png";
    static constexpr const char* sparkles = "assets/animations/sparcles.json";
    static constexpr double sparklesY = 110;

    struct Options {
        Value layout = "default.center";
        platform::display::GroupPtr parent;
        std::string txt;
    };
    static std::shared_ptr<CompCardDecoration> create(const Options& options);

    // One looping sparkle player; a second call while it runs does nothing.
    void startSparkles();
    void stopSparkles();
    void update(CardParams&) override {}
    void exit() override { stopSparkles(); }
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }
    std::shared_ptr<CompAnimPlayer> sparklePlayer() const { return sparkles_.lock(); }
    pellux::widgets::WidgetPtr label() const { return label_.lock(); }

private:
    void build(const pellux::widgets::WidgetPtr& view, const std::string& txt);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> label_;
    std::weak_ptr<CompAnimPlayer> sparkles_;
};

}  // namespace ui::components
