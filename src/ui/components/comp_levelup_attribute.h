// One attribute row of the level-up point panel, left to right: the attribute's icon, its value,
// a minus and a plus button. The buttons raise "custom" {sender, data: {attribute, count}} with
// `count` -1 or 1; the panel decides what a press does and which buttons stay unlocked. The row
// shows its starting value plus the gains it was told of (`updateAttributeValue`). Owned by its
// view.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"

namespace ui::components {

class CompLevelupAttribute : public qvlib::EventDispatcher {
public:
    static constexpr const char* containerLayout = "levelUpAttributePart.container";

    struct Options {
        // The row turns this container into itself; without one it builds its own, not yet
        // placed, on "levelUpAttributePart.container".
        pellux::widgets::WidgetPtr parent;
        std::string attribute;  // "Mana", "Stamina" or "Health"
        std::string img;
        double multiplier = 1;
    };
    static std::shared_ptr<CompLevelupAttribute> create(const Options& options);

    // `attribute` (with `img`), `attributeValue` and `multiplier`, each when given.
    void update(const Value& data);
    // Plays the switch sound; the value grows by n × multiplier.
    void updateAttributeValue(double n);
    // Minus while this row holds points of this level-up, plus while points are left.
    void updateVisibilityOfButtons(double distributed, double pointsLeft);
    void lockAllButtons();
    void enter() {}
    void exit() {}
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::string& attribute() const { return attribute_; }
    double value() const { return value_; }
    double multiplier() const { return multiplier_; }
    std::string shownValue() const;
    pellux::widgets::ButtonPtr minusButton() const { return minus_.lock(); }
    pellux::widgets::ButtonPtr plusButton() const { return plus_.lock(); }

private:
    void build(const Options& options);
    pellux::widgets::ButtonPtr button(const char* layout, const char* eventId, const char* icon,
                                      const char* inactiveIcon, double count);
    void showValue();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> icon_, value_label_;
    std::weak_ptr<pellux::widgets::Button> minus_, plus_;
    std::string attribute_;
    double value_ = 0;
    bool hasValue_ = false;
    double multiplier_ = 1;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
