// One gem pack of the gem shop: the pack's picture, title and gem amount on a plate, its price on
// the buy button and, for a promotion, the old price struck through above it and the bonus badge
// ("+<bonus>" "Bonus" "Gems") on the button's corner. The buy button calls `onBuy` with the product. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::overlays::premiumshop {

class PremiumShopEntry {
public:
    static constexpr double width = 300;
    static constexpr double height = 80;
    static constexpr double pictureSize = 60;
    static constexpr const char* plateImage = "assets/gfx/hud/home/resourcebg_big.png";
    static constexpr const char* defaultGemImage = "assets/gfx/hud/shop/shop_gems01.png";
    static constexpr const char* badgeImage = "assets/gfx/hud/shop/shop_special01.png";

    struct Options {
        std::weak_ptr<platform::display::Group> parent;
        double y = 0;  // the entry's centre in the parent
        // A gem pack: `id`, `title`, `amount`, `price`; optional `img` (a skin or remote picture),
        // `oldPrice` and `bonus`.
        Value product;
        std::function<void(const Value& product)> onBuy;
    };
    // nullptr when the view cannot be made.
    static std::shared_ptr<PremiumShopEntry> create(const Options& options);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> buyButton() const { return buy_.lock(); }
    // The old price and the badge exist only for a promotion.
    pellux::widgets::WidgetPtr oldPrice() const { return oldPrice_.lock(); }
    platform::display::ObjectPtr discountLine() const { return discountLine_.lock(); }
    pellux::widgets::WidgetPtr badge() const { return badge_.lock(); }

private:
    void addPicture(const std::string& name);
    void addOldPrice(const std::string& text);
    void addBadge(double bonus);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<widgets::DefaultButton> buy_;
    std::weak_ptr<pellux::widgets::Widget> oldPrice_;
    std::weak_ptr<platform::display::DisplayObject> discountLine_;
    std::weak_ptr<pellux::widgets::Widget> badge_;
};

}  // namespace ui::screens::overlays::premiumshop
