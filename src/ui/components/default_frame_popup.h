// What the small modal popups on the default frame share: a container holding, back to front, a
// click catcher over the whole screen (transparent or dimmed in `grayTransparent`) and a default
// popup frame. Opening a popup activates the catcher with a callback that does nothing (a tap
// beside the frame is swallowed and changes nothing), enters the frame, fills it and wires its
// buttons; leaving undoes what was done. The popups never remove themselves: the opener removes
// the container after the answer, and that removal runs `destroy()` (= `exit()`).
//
// Answer callbacks are read when the tap or key press happens and called only when set, so an
// answer may remove the popup from inside its own button handler.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "ui/components/card_viewer_on_tap.h"
#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_default_popup.h"

namespace ui::components {
class CompCardV3;
}  // namespace ui::components

namespace ui::components {

class DefaultFramePopup : public qvlib::EventDispatcher {
public:
    static constexpr const char* coinIcon = "assets/gfx/hud/icons/hud_coinsicon01.png";
    static constexpr const char* gemIcon = "assets/gfx/hud/icons/hud_gemicon01.png";
    static constexpr const char* skullIcon = "assets/gfx/hud/commons/fx_alldieskull01.png";
    static constexpr const char* pieceIcon = "assets/gfx/hud/icons/cardpiece_icon.png";

    struct Options {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent{};
    };
    enum class Catcher { transparent, gray };
    struct Look {
        Catcher catcher = Catcher::transparent;
        double height = CompDefaultPopup::defaultHeight;
        // Popups with an entered flag ignore a second `enter()` and an `exit()` before `enter()`.
        bool keepsEnteredFlag = false;
    };

    ~DefaultFramePopup() override = default;

    void enter();
    void exit();
    void destroy() { exit(); }
    bool isEntered() const { return entered_; }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<CompDefaultPopup> frame() const { return frame_.lock(); }
    std::shared_ptr<CompClickCatcher> catcher() const { return catcher_.lock(); }

protected:
    // Builds the container, the catcher and the frame for `popup` and hands it to the view.
    template <typename T>
    static std::shared_ptr<T> make(const Options& options, const Look& look) {
        auto popup = std::make_shared<T>();
        return std::static_pointer_cast<T>(build(popup, options, look));
    }

    // Step by step, as the members call them.
    void activate();                          // catcher on (swallowing), frame entered
    void wireAnswer(std::function<void(bool)> answer);  // ok: true, close: false
    void pushBackAnswer(std::function<void()> onBack);  // the back key's answer until `exit()`
    // The common shape: callback(true) on ok, callback(false) on close and, with `backKey`, on
    // the back key.
    void answerWith(std::function<void(bool)> callback, bool backKey);
    void frameToFront();
    // The ok button's text, with an icon beside it at that scale when one is named.
    void setOkButton(const std::string& text, const std::string& icon = "", double iconScale = 1);
    // Fires "pressed" with a source carrying only this eventid on the UI event bus.
    static void firePressed(const std::string& eventid);
    // Dispatches "<name>_ok" or "<name>_cancel" {name} on the popup, the sender.
    void dispatchAnswer(const std::string& name, bool ok);
    // A tap on the card opens the fullscreen viewer of its piece with only the zoom button, above
    // the frame; an open one is removed first, and closing it or leaving the popup removes it.
    void openViewerOnTap(const std::shared_ptr<CompCardV3>& card);

    // The member's own steps of `enter()` and `exit()` (run when the flag lets them).
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    static std::shared_ptr<DefaultFramePopup> build(std::shared_ptr<DefaultFramePopup> popup, const Options& options,
                                                    const Look& look);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompDefaultPopup> frame_;
    std::weak_ptr<CompClickCatcher> catcher_;
    std::weak_ptr<DefaultFramePopup> self_;
    std::function<void(bool)> answer_;
    std::function<void()> onBack_;
    std::weak_ptr<CardViewerOnTap> viewer_;
    bool keepsEnteredFlag_ = false;
    bool entered_ = false;
    bool backPushed_ = false;
};

}  // namespace ui::components
