// The base of the framework's own full-screen views: a dimmed, touch-proof backdrop with an
// optional background picture from the theme, a title at the top left and an exit button that
// reports "closeView". Views built on it override `initAssets` (passing their title on),
// `show`, `hide` and `cleanup`, and call these from their own.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text.h"
#include "platform/runtime/lifetime.h"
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
    // Hides the view, removes everything in its group and returns it to not built.
    virtual void cleanup();
    // `cleanup`, then the view's group goes.
    void destroy();
    // Reports "closeView", empties the view shortly after; true: the touch is taken.
    bool emitExit();

    // Art and layout: backbutton_released, backbutton_pressed, exitbutton {x, y, title}, bgasset.
    Value theme;
    std::shared_ptr<platform::display::Text> screentitle;
    platform::display::GroupPtr exitbutton;
    platform::display::ObjectPtr bgimage;
    platform::display::ObjectPtr modalbackground;

private:
    void layout();

    bool assetsInitialized_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::display
