// The life every overlay that hosts one popup or effect shares. The module's factory builds the
// overlay and its component before the overlay is on the board, or nothing when the params lack
// the data the component needs: such an overlay shows nothing and closes itself once entered.
// An overlay pushes at most one back handler in `enter()` and pops exactly that one in `exit()`,
// and asks the navigation to close it at most once, so one user action closes one overlay.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::overlays {

class HostingOverlay : public common::screenhelper::Screen {
public:
    explicit HostingOverlay(std::string path);

    void enter() final;
    void exit() final;

    bool closeRequested() const { return closeRequested_; }

protected:
    // Whether the factory found the data the component needs (and built it).
    void setHosting(bool hosting) { hosting_ = hosting; }
    virtual void onEnter() {}
    virtual void onExit() {}

    // The back handler of this overlay, pushed once while entered.
    void pushBackHandler(std::function<void()> handler);
    // Blocks the back key while the overlay is shown.
    void pushNopBackHandler();
    // Replaces the handler this overlay pushed (or pushes one).
    void replaceBackHandler(std::function<void()> handler);
    // Closes the overlay through the navigation; later calls do nothing.
    void close();
    platform::runtime::Lifetime& lifetime() { return lifetime_; }

private:
    std::string path_;
    bool hosting_ = false;
    bool backHandlerPushed_ = false;
    bool closeRequested_ = false;
    platform::runtime::Lifetime lifetime_;
};

// Registers the factory of `Overlay` (constructed from the params and callbacks) at `path`.
template <typename Overlay>
void registerHostingOverlay(const std::string& path) {
    common::ScreenRegistry::getInstance().add(path, [](const Value& params, const common::ScreenCallbacks& callbacks) {
        return std::make_shared<Overlay>(params, callbacks);
    });
}

// The callback of that name, or nothing.
std::function<void()> callbackOf(const common::ScreenCallbacks& callbacks, const std::string& name);

}  // namespace ui::screens::overlays
