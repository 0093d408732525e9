// The status bar across the top of the in-game screens: coins and gems on the wealth display
// (which opens the premium shop), level, experience, stamina and mana with the potions held on the
// resource display (which opens the player info), and the back and help buttons. It follows the
// user manager's "userDataUpdated" and "userDataUpdatedAfterLevelUp" while entered, counts changed
// figures, and slides in and out above the top edge. Owned by its view; the HUD builds it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/hudmanager.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/view_factory.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::hud {

class StatusBarComp : public game::HudManager::HudElement, public qvlib::EventListener {
public:
    static constexpr double slideMs = 250;
    static constexpr double flyMs = 650;
    static constexpr double fadeMs = 150;
    static constexpr const char* helpEventId = "comp_status_bar_back_button";

    struct Params {
        Value layout;
        std::weak_ptr<platform::display::Group> parent;
    };
    // Hidden above the top edge, not entered; nullptr when the container cannot be made.
    static std::shared_ptr<StatusBarComp> create(const Params& params);

    void enter() override;
    void exit();
    void destroy() { exit(); }
    void show(bool visible) override;
    void lockButton(const std::string& id) override;
    void unlockButton(const std::string& id) override;
    void lockButtons() override;
    void unlockButtons() override;
    void setHighlightButton(const std::vector<std::string>& ids) override;
    void receiveObject(const std::string& id, const platform::display::ObjectPtr& object,
                       const std::function<void()>& callback) override;
    void disablePremiumShop() override;
    void enablePremiumShop() override;
    void updateBackBtn(std::optional<bool> visible) override;
    void update() override {}
    double getHeight() const override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }

    // The definition's elements by name, and "helpBtn".
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    template <typename T>
    std::shared_ptr<T> component(const std::string& name) const {
        const auto it = elements_.find(name);
        return it == elements_.end() ? nullptr : it->second.get<T>();
    }
    // The button of a HUD button id ("back", "help", "premiumshop", "playerinfo_top").
    std::shared_ptr<ui::widgets::DefaultButton> button(const std::string& id) const;
    bool isShown() const { return shown_; }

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

    std::weak_ptr<pellux::widgets::Widget> view_;
    ui::common::WidgetMap elements_;
    std::map<std::string, std::weak_ptr<ui::widgets::DefaultButton>> buttons_;
    std::optional<double> coins_, gems_, staminaPotions_, manaPotions_;
    bool entered_ = false;
    bool shown_ = false;
    bool shopEnabled_ = true;
    double shownY_ = 0;
    double hiddenY_ = 0;
    platform::runtime::Lifetime::Id slide_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components::hud
