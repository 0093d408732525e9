// The shop's loading sign: two large rings turning once every 18 s in opposite directions around a
// gem. `start` pops them in, `stop` shrinks them away; the spins restart themselves without end
// while shown. Created hidden at alpha 0; owned by its view, the container.
#pragma once

#include <memory>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::effects {

class FxLoadingShop {
public:
    static constexpr const char* ringAImage = "assets/gfx/hud/shop/loading/shop_wait_fx01.png";
    static constexpr const char* ringBImage = "assets/gfx/hud/shop/loading/shop_wait_fx02.png";
    static constexpr const char* gemImage = "assets/gfx/hud/shop/loading/shop_gems05.png";
    static constexpr double ringScale = 2.25;
    static constexpr double spinMs = 18000;
    static constexpr double popInMs = 500;
    static constexpr double shrinkMs = 400;

    struct Options {
        platform::display::GroupPtr parent;  // none: on top of the display
        Value layout{};                      // a layout id; none: the container stays at the origin
    };
    static std::shared_ptr<FxLoadingShop> create(const Options& options);
    static std::shared_ptr<FxLoadingShop> create() { return create(Options{}); }

    // Brings the rings to the front and pops them in from scale 0.5; a spin that runs goes on.
    void start();
    // Shrinks the rings away, then hides them with every tween cancelled.
    void stop();
    void enter() {}
    void update() {}
    // Cancels the spins and the pop; the container stays as it is at that moment.
    void exit();
    void destroy() { exit(); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const platform::display::ObjectPtr& ringA() const { return ringA_; }
    const platform::display::ObjectPtr& ringB() const { return ringB_; }
    bool isSpinning() const { return lifetime_.holds(spinA_) && lifetime_.holds(spinB_); }
    bool isPopping() const { return lifetime_.holds(pop_); }

private:
    void build(const Options& options);
    using Id = platform::runtime::Lifetime::Id;
    // Turns the ring once unless its spin runs, and again each time a turn completes.
    void spin(const platform::display::ObjectPtr& ring, Id FxLoadingShop::*handle, double turn,
              void (FxLoadingShop::*again)());
    void spinA() { spin(ringA_, &FxLoadingShop::spinA_, -360, &FxLoadingShop::spinA); }
    void spinB() { spin(ringB_, &FxLoadingShop::spinB_, 360, &FxLoadingShop::spinB); }
    void shrunk();

    std::weak_ptr<platform::display::Group> view_;
    platform::display::ObjectPtr ringA_, ringB_, gem_;
    Id spinA_ = 0, spinB_ = 0, pop_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
