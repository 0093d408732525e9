// The single no-connection banner, hidden at first; `show` and `hide` only switch its
// visibility. Its band, icon and text are filled in by the common components. The banner is
// owned by its view, which the instance slot keeps. It hears the request queue from its creation
// (entry::run makes it): on "connectionLost", or when made while the queue is offline, it joins
// the HUD's top group and shows in front; on "connectionRestored" it hides.
#pragma once

#include "platform/display/display_object.h"
#include "qvlib/eventlistener.h"

namespace ui::components {

class CompNoConnection {
public:
    static CompNoConnection& getInstance();
    static void resetForTests();

    void show() { getViewObject()->isVisible = true; }
    void hide() { getViewObject()->isVisible = false; }
    bool isVisible() const { return getViewObject()->isVisible; }
    void toFront() { getViewObject()->toFront(); }
    platform::display::GroupPtr getViewObject() const { return group_.lock(); }

private:
    CompNoConnection();
    void showInFront();
    std::weak_ptr<platform::display::Group> group_;
    qvlib::EventListener queueListener_;
};

}  // namespace ui::components
