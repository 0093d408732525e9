// The status bar across the top of the in-game screens: coins and gems on the wealth display
// (which opens the premium shop), level, experience, stamina and mana with the potions held on the
// resource display (which opens the player info), and the back and help buttons. It follows the
// user manager's "userDataUpdated" and "userDataUpdatedAfterLevelUp" while entered, counts changed
// figures, and slides in and out above the top edge. After a level-up it logs `levelUpShownLine`
// once the level-up overlay is gone and no figure counts or bar moves any more, so what it shows
// then is what the level-up left. Owned by its view; the HUD builds it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/components/hud/hud_bar.h"

namespace ui::components::hud {

class StatusBarComp : public HudBar {
public:
    static constexpr double slideMs = 250;
    static constexpr double flyMs = 650;
    static constexpr double fadeMs = 150;
    static constexpr const char* helpEventId = "comp_status_bar_back_button";
    static constexpr const char* levelUpShownLine = "Status bar shows the level-up's final figures";

    // Hidden above the top edge, not entered; nullptr when the container cannot be made.
    static std::shared_ptr<StatusBarComp> create(const Params& params);

    void enter() override;
    void exit();
    void destroy() { exit(); }
    void show(bool visible) override;
    void receiveObject(const std::string& id, const platform::display::ObjectPtr& object,
                       const std::function<void()>& callback) override;
    void disablePremiumShop() override;
    void enablePremiumShop() override;
    void updateBackBtn(std::optional<bool> visible) override;
    void update() override {}
    double getHeight() const override;
    // The elements include "helpBtn"; the HUD button ids are "back", "help", "premiumshop" and
    // "playerinfo_top".

private:
    void makeHelpButton();
    void giveActions(bool on);
    void refreshCoins();
    void refreshGems();
    void refreshFigure(const char* label, std::optional<double>& shown, double now);
    void refreshBars(bool withTransition);
    void refreshPotion(const char* label, std::optional<double>& shown, double now);
    void onBack();
    void onHelp();
    void onShop();
    void onPlayerInfo();
    // Looks every frame until the level-up's figures are shown at rest, then logs it once.
    void watchLevelUp();
    void checkLevelUpShown();

    std::optional<double> coins_, gems_, staminaPotions_, manaPotions_;
    bool entered_ = false;
    bool shopEnabled_ = true;
    platform::runtime::Lifetime::Id levelUpWatch_ = 0;
    // The counting figures' timers, apart from the bar's others, so that it knows when none counts.
    platform::runtime::Lifetime counts_;
};

}  // namespace ui::components::hud
