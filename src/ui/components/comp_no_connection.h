// The single no-connection banner, hidden at first; `show` and `hide` only switch its
// visibility. Its band, icon and text are filled in by the common components. It hears the
// request queue from its creation (entry::run makes it): on "connectionLost", or when made while
// the queue is offline, it joins the HUD's top group and shows in front; on "connectionRestored"
// it hides.
#pragma once

#include "platform/display/display_object.h"
#include "qvlib/eventlistener.h"

namespace ui::components {

class CompNoConnection {
public:
    static CompNoConnection& getInstance();
    static void resetForTests();

    void show() { group_->isVisible = true; }
    void hide() { group_->isVisible = false; }
    bool isVisible() const { return group_->isVisible; }
    void toFront() { group_->toFront(); }
    const platform::display::GroupPtr& getViewObject() const { return group_; }

private:
    CompNoConnection();
    void showInFront();
    platform::display::GroupPtr group_;
    qvlib::EventListener queueListener_;
};

}  // namespace ui::components
