// The single no-connection banner, hidden at first: a dark band at the top of the screen with an
// icon and the fitted message, drawn when it first shows (the layouts load after it is made);
// `show` and `hide` then only switch its visibility. The banner is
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

    void show();
    void hide() { getViewObject()->isVisible = false; }
    bool isVisible() const { return getViewObject()->isVisible; }
    void toFront() { getViewObject()->toFront(); }
    platform::display::GroupPtr getViewObject() const { return group_.lock(); }

private:
    CompNoConnection();
    void showInFront();
    bool built_ = false;
    std::weak_ptr<platform::display::Group> group_;
    qvlib::EventListener queueListener_;
};

}  // namespace ui::components
