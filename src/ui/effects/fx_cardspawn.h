// The card reveal: takes a card widget into itself, fades a turning glow in behind it, pops a
// blurred glow, opens a warm flash over the card that reveals it, then keeps two glows turning
// behind the card until the caller closes the effect. Closing gives the card back to the group it
// came from and shrinks the effect away. Owned by its view, the container.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_card_v3.h"

namespace ui::effects {

class FxCardSpawn {
public:
    static constexpr double glowScale = 2;  // K: the blurred glow's sizes are multiples of it
    static constexpr double revealMs = 2750;
    static constexpr double closeMs = 200;

    struct Options {
        Value layout{};  // a layout id; none: the container stays at the origin
        platform::display::GroupPtr parent;  // none: on top of the display
    };
    static std::shared_ptr<FxCardSpawn> create(const Options& options);
    static std::shared_ptr<FxCardSpawn> create() { return create(Options{}); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

    // Reveals a card that is in the display; `callback` runs once, when the flash has faded. A
    // card without a record, or missing glow images, are logged and the reveal skips to its end.
    // Without a card in the display nothing happens.
    void start(const std::shared_ptr<components::CompCardV3>& card, std::function<void()> callback);
    // Gives a held card back and shrinks the effect; at the end it is at rest and `callback` runs.
    void close(std::function<void()> callback = nullptr);
    void enter() {}
    // Cancels every tween and timer and returns to rest; a held card stays inside at its alpha,
    // and a pending callback is never called.
    void exit();
    void destroy() { exit(); }

    const std::shared_ptr<components::CompCardV3>& heldCard() const { return card_; }

private:
    struct Parts {
        platform::display::ObjectPtr glow2, glowBlur, glow7, glow6, flash;
        platform::display::GroupPtr images;
    };

    void build(const Options& options);
    void rest();
    void turn(const platform::display::ObjectPtr& image, double periodMs);
    void tween(const platform::display::ObjectPtr& object, double ms,
               std::vector<std::pair<platform::transition::Property, double>> to,
               std::function<void()> onComplete = nullptr);
    void popBlurredGlow();
    void showInnerGlow();
    void growBlurredGlow();
    void openFlash();
    void revealCard();
    void finishReveal();
    void finishClose(std::function<void()> callback);

    std::weak_ptr<platform::display::Group> view_;
    Parts parts_;
    std::shared_ptr<components::CompCardV3> card_;
    std::weak_ptr<platform::display::Group> oldParent_;
    std::function<void()> callback_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
