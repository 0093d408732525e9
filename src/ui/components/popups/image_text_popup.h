// The common body of the popups on the self-sizing frame that show a text, a picture and one
// button (a headline too where the popup has one). An update that carries a text or a picture
// path rebuilds the content as a whole at the next apply; button text, icon and size show at the
// next rebuild. The button confirms (`okCallback`), the close X and a tap beside the frame cancel
// (`cancelCallback`); callbacks are read at the tap. The popup pushes no back handler and never
// closes itself. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::components::popups {

// Flies an object into the HUD target of that id ("deck"), which takes it over.
using ReceiveObject = std::function<void(const std::string& target, const platform::display::ObjectPtr& object)>;

class ImageTextPopup {
public:
    // The widget id of the popup's button, for scripts and the tutorial.
    static constexpr const char* buttonId = "popup_ok";

    // One update as both popups carry it; absent fields keep, except the flight.
    struct Merge {
        std::optional<std::string> headerTxt{}, textBody, imageSrc, textButton, okBtnIcon;
        std::optional<bool> bigButton;
        std::optional<std::function<void()>> okCallback, cancelCallback;
        bool flyToDeck = false;
        ReceiveObject receiveObject{};
    };

    virtual ~ImageTextPopup() = default;

    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    // "headline", "text", "image", "button" of the current content.
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    std::shared_ptr<widgets::DefaultButton> button() const { return button_.lock(); }

protected:
    struct Create {
        Value layout;
        std::weak_ptr<platform::display::Group> parent;
        bool showCloseXBtn = true;
        bool transparentClickCatcher = false;
    };
    // The order of the parts from top to bottom.
    struct Stacking {
        bool imageBelowHeadline = false;  // headline, image, text, button; else text, image, button
    };

    template <typename Popup>
    static std::shared_ptr<Popup> build(const Create& create, const Merge& first, Stacking stacking) {
        return std::static_pointer_cast<Popup>(assemble(std::make_shared<Popup>(), create, first, stacking));
    }
    void mergeAndApply(const Merge& update);

private:
    struct Stored {
        std::optional<std::string> headerTxt, textBody, imageSrc;
        std::string textButton;
        std::string okBtnIcon;
        bool bigButton = false;
        std::function<void()> okCallback, cancelCallback;
        bool flyToDeck = false;
        ReceiveObject receiveObject;
    };
    static std::shared_ptr<ImageTextPopup> assemble(std::shared_ptr<ImageTextPopup> blank, const Create& create,
                                                    const Merge& first, Stacking stacking);
    void merge(const Merge& update);
    void apply();
    void buildContent();
    void confirm();
    void cancel();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompDynamicDefaultPopup> frame_;
    std::weak_ptr<pellux::widgets::Widget> content_, headline_, text_, image_;
    std::weak_ptr<widgets::DefaultButton> button_;
    Stored stored_;
    Stacking stacking_{};
    bool rebuild_ = false;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::popups
