// The new-card banner: "Card added to Set:", the set name and a progress bar. Its art and tweens
// are the card collection's own; until they exist the banner keeps its labels and the bar's
// values, shows them as three text lines ("Card added to Set:", the name, "count/maximum") and
// reports the end of its slide-in, hold and slide-out after their total time. The banner is owned
// by its view; removing the view ends the animation without `onDone`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::screens::sets {

class NewCardNotifyComp {
public:
    static constexpr double slideMs = 1200;
    static constexpr double holdMs = 3000;

    struct Options {
        Value layout;  // {x, y, width, height, alignment}
        platform::display::Group* parent = nullptr;
    };
    // The handle shares the ownership of the view.
    static std::shared_ptr<NewCardNotifyComp> create(const Options& options);

    platform::display::GroupPtr getViewObject() const { return group_.lock(); }
    void enter() {}
    // Fields used, each only when given: `setName`, `cardsInSet` (the bar's maximum), `cardCount`.
    void update(const Value& data);
    // Sets the bar to `from`, slides in, moves the bar to `to`, holds, slides out, then `onDone`.
    void animateProgress(double from, double to, std::function<void()> onDone);
    void exit();

    const std::string& setName() const { return setName_; }
    double cardsInSet() const { return cardsInSet_; }
    double cardCount() const { return cardCount_; }
    // The values of the last `animateProgress`.
    std::optional<std::pair<double, double>> progress() const { return progress_; }

private:
    void endProgress(double to, const std::function<void()>& onDone);
    NewCardNotifyComp() = default;
    void showValues();

    std::weak_ptr<platform::display::Group> group_;
    std::shared_ptr<platform::display::Text> nameLabel_;
    std::shared_ptr<platform::display::Text> progressLabel_;
    std::string setName_;
    double cardsInSet_ = 0;
    double cardCount_ = 0;
    std::optional<std::pair<double, double>> progress_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::sets
