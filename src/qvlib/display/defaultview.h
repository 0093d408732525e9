// The base of the framework's own full-screen views: a dimmed, touch-proof backdrop with an
// optional background picture from the theme, a title at the top left, an exit button that
// reports "closeView" and one alert at a time. Views built on it override `initAssets` (passing
// their title on), `show`, `hide` and `cleanup`, and call these from their own. A shown view
// lays itself out again on every orientation change.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/display/alert.h"
#include "qvlib/display/simplebutton.h"
#include "qvlib/displaygroupcontainer.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace qvlib::display {

class DefaultView : public EventDispatcher, public EventListener, public DisplayGroupContainer {
public:
    static constexpr double titleLeft = 12;
    static constexpr double titleTop = 12;
    static constexpr double titleFontSize = 24;
    static constexpr double exitFontSize = 15;
    // Where a hidden view waits.
    static constexpr double offscreenX = -5000;
    // The exit button empties the view this long after it reported "closeView".
    static constexpr double exitCleanupDelayMs = 10;

    // The view's group lies on the stage, hidden until `show`.
    DefaultView();
    ~DefaultView() override;

    // Each key of the record replaces the theme's entry whole.
    void setTheme(const Value& record);
    // Builds the view once until the next `cleanup`.
    virtual void initAssets(const std::string& title);
    bool areAssetsInitialized() const { return assetsInitialized_; }
    // Valid once the view is built.
    void setScreenTitle(const std::string& text);
    virtual void show();
    virtual void hide();
    // Hides the view, removes everything in its group and returns it to not built; an alert on
    // screen stays up. Switches the activity indicator off.
    virtual void cleanup();
    // `cleanup`, then the view's group goes.
    void destroy();
    // Reports "closeView", empties the view shortly after; true: the touch is taken.
    bool emitExit();

    // Closes the view's alert, then shows a new one (note: autohide before the listener). Without
    // a listener the view's `popupButtonHandler` hears the buttons.
    std::shared_ptr<Alert> showPopup(const std::string& title, const std::string& message, Value buttons = {},
                                     std::optional<double> autohide = {}, AlertListener listener = {});
    void hidePopup();
    const std::shared_ptr<Alert>& getCurrentPopup() const { return currentpopup_; }
    // Writes a debug line.
    void popupButtonHandler(const Value& data);

    // Art and layout: backbutton_released, backbutton_pressed, exitbutton {x, y, title}, bgasset.
    Value theme;
    std::shared_ptr<platform::display::Text> screentitle;
    std::shared_ptr<SimpleButton> exitbutton;
    platform::display::ObjectPtr bgimage;
    platform::display::ObjectPtr modalbackground;

private:
    void layout();
    void orientationChanged(const std::string& orientation);

    bool assetsInitialized_ = false;
    std::shared_ptr<Alert> currentpopup_;
    platform::runtime::Lifetime::Id orientationListening_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::display
