// The new-card banner: "Card added to Set:", the set's name and a bar of the set's unlocked cards.
// `animateProgress` slides it in from one screen width to the left, moves the bar, holds it and
// slides it out to the right, then calls `onDone`; `exit` (or removing the view) cancels every
// slide and the hold, and `onDone` never runs. The banner stays where it ended. Owned by its view.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/view_factory.h"
#include "ui/components/comp_progress_bar_v2.h"

namespace ui::screens::sets {

class NewCardNotifyComp {
public:
    static constexpr double slideMs = 1200;
    static constexpr double holdMs = 3000;

    struct Options {
        Value layout;  // {x, y, width, height, alignment}
        platform::display::Group* parent = nullptr;
    };
    // Builds the banner and applies `update(data)`. The handle shares the ownership of the view.
    static std::shared_ptr<NewCardNotifyComp> create(const Options& options, const Value& data = Value::object());

    platform::display::GroupPtr getViewObject() const { return group_.lock(); }
    // Fields used, each only when given: `setName`, `cardsInSet` (the bar's maximum, from 0),
    // `cardCount` (the bar's value); the bar changes without transition.
    void update(const Value& data);
    // Sets the bar to `from`, slides in, moves the bar to `to`, holds, slides out, then `onDone`.
    void animateProgress(double from, double to, std::function<void()> onDone);
    void enter();
    void exit();
    void destroy() { exit(); }

    // The element of the view definition by name, when it is a widget.
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    std::shared_ptr<components::CompProgressBarV2> progressBar() const;
    bool isEntered() const { return entered_; }

private:
    NewCardNotifyComp() = default;
    void slide(double to, std::function<void()> onArrived);
    void arrived(double to, std::function<void()> onDone);
    void leave(std::function<void()> onDone);

    std::weak_ptr<platform::display::Group> group_;
    common::WidgetMap elements_;
    double homeX_ = 0;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::sets
