// The big stats panel: experience, stamina, mana and health bars over one background. It keeps
// thirteen values (the level and a current, minimum and maximum per bar); an update replaces only
// the values it carries and sets every bar at once, without a tween. The experience bar reads
// "Level" and the level, stamina and mana read value/maximum, health reads its maximum. Owned by
// its view; removing the view runs `destroy()` (= `exit()`).
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/comp_progress_bar_v2.h"

namespace ui::components::small {

class CompBigStats {
public:
    static constexpr const char* backgroundImage = "assets/gfx/hud/home/resourcebg_big.png";

    enum Bar { xp, stamina, mana, health };
    // A bar's current value and range; each field absent keeps the stored one.
    struct Range {
        std::optional<double> current, min, max;
    };
    struct Values {
        std::optional<double> level;
        Range xp, mana, stamina, health;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };

    // nullptr when the panel cannot be made.
    static std::shared_ptr<CompBigStats> create(const Create& create);
    void update(const Values& values);
    // Each once in turn.
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<CompProgressBarV2> bar(Bar which) const { return bars_[which].lock(); }
    double level() const { return level_; }

private:
    void show();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::array<std::weak_ptr<CompProgressBarV2>, 4> bars_;
    // Every bar full until told otherwise.
    std::array<CompProgressBarV2::Record, 4> records_{{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}}};
    double level_ = 1;
    bool entered_ = false;
};

}  // namespace ui::components::small
