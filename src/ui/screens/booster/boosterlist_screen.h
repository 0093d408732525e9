// The item shop: three tabs over one list. Card packs lists the booster packs with their gem
// cost and best five cards (a pack with a `loalayout` is drawn from that layout); buying one
// checks the gems, asks the backend and, when the draw arrives, takes the price, adds the drawn
// cards to the collection, holds back the new-card banners and plays the draw. An opened pack can
// be dismissed after a question. Potions lists the stamina and mana potions with their price and
// the owned count, which follows the user record the purchase answer brings. Gems opens the gem
// shop. Too few gems open the not-enough-gems popup, whose "Get more" opens the gem shop too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_dismiss_booster_popup.h"
#include "ui/components/comp_listview.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/screens/booster/shop_entry.h"

namespace ui::screens::booster {

constexpr const char* screenPath = "ui.screens.booster.boosterlist_screen";

class BoosterlistScreen : public common::screenhelper::Screen {
public:
    enum class Tab { packs, potions, gems };
    static constexpr const char* premiumShopPath = "ui.screens.overlays.premiumshop";
    static constexpr const char* potionItems[] = {"stamina_potion", "mana_potion"};

    static std::shared_ptr<BoosterlistScreen> create();
    void enter() override;
    void exit() override;
    void refresh() override;

    // Packs and potions fill the list; gems opens the gem shop over the tab shown.
    void selectTab(Tab tab);
    Tab tab() const { return tab_; }
    std::shared_ptr<widgets::DefaultButton> tabButton(Tab tab) const;
    const std::vector<ShopEntry>& entries() const { return entries_; }

    void buyPack(const Value& id);
    void dismissPack(const Value& id);
    void buyPotion(const std::string& item);

    std::shared_ptr<components::CompNotEnoughGemsPopup> gemsPopup() const { return gemsPopup_.lock(); }
    std::shared_ptr<components::CompDismissBoosterPopup> dismissPopup() const { return dismissPopup_.lock(); }

private:
    // The pack a draw was asked for and the gems it costs, until its answer arrives.
    struct PendingDraw {
        Value id;
        double gems = 0;
    };

    void build();
    void onPackList();
    void showEntries();
    void showPacks();
    void showPotions();
    void onDraw(const Value& message);
    void offerGems();

    Tab tab_ = Tab::packs;
    std::vector<std::shared_ptr<widgets::DefaultButton>> tabs_;
    pellux::widgets::WidgetPtr listArea_;
    platform::display::GroupPtr listTop_;
    std::shared_ptr<components::CompListView> list_;
    std::vector<ShopEntry> entries_;
    std::optional<PendingDraw> pending_;
    std::weak_ptr<components::CompNotEnoughGemsPopup> gemsPopup_;
    std::weak_ptr<components::CompDismissBoosterPopup> dismissPopup_;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::booster
