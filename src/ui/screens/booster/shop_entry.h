// One row of the item shop, the size of "shop.shopEntry", its parts on the layout group `shopEntry`: a
// booster pack (picture, name, gem cost, best cards, buy button and, while it is open, a dismiss
// button) or a potion (picture, name, price, owned count, buy button).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/loa_default_comp.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::booster {

struct ShopEntry {
    Value id;  // the pack id, or the potion's item type
    pellux::widgets::WidgetPtr view;
    std::shared_ptr<widgets::DefaultButton> buyButton{};
    std::shared_ptr<widgets::DefaultButton> dismissButton{};  // an opened pack only
    std::vector<Value> cards{};                                // template ids of the cards shown
    std::shared_ptr<components::LoaDefaultComp> loa{};         // a pack drawn from its layout
};

constexpr std::size_t bestCardCount = 5;

struct PackActions {
    std::function<void()> buy;
    std::function<void()> dismiss;
};

ShopEntry makePackEntry(const platform::display::GroupPtr& parent, const Value& pack, const PackActions& actions);
ShopEntry makePotionEntry(const platform::display::GroupPtr& parent, const std::string& item,
                          std::function<void()> buy);

// "#n# Gems".
std::string gemsText(double gems);

}  // namespace ui::screens::booster
