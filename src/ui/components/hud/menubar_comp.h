// The menu bar across the bottom of the in-game screens: leagues, arena, map, deck, booster shop
// and the extension panel (album, profile, options, home) that slides up out of the bar. Badges
// point to news; the arena and league buttons stand behind locked placeholders, which open a
// not-available popup, until their features unlock with a crack. It slides in and out below the
// bottom edge. Owned by its view; the HUD builds it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/components/hud/hud_bar.h"
#include "ui/components/popups/comp_not_available_popup.h"
#include "ui/controls/ctrl_league_not_available_popup.h"

namespace ui::components::hud {

class MenuBarComp : public HudBar {
public:
    static constexpr double slideMs = 250;
    static constexpr double extensionMs = 300;  // from closed to open
    static constexpr double flyMs = 150;
    static constexpr double fadeMs = 300;
    static constexpr double flashMs = 500;

    // Hidden below the bottom edge, not entered, extension closed; nullptr when the container
    // cannot be made.
    static std::shared_ptr<MenuBarComp> create(const Params& params);

    void enter() override;
    void exit();
    void destroy() { exit(); }
    void show(bool visible) override;
    // Closes the extension first.
    void lockButtons() override;
    void receiveObject(const std::string& id, const platform::display::ObjectPtr& object,
                       const std::function<void()>& callback) override;
    // The deck badges, then the album and extension badges.
    void update() override;
    double getHeight() const override;

    void toggleExtension();
    bool isExtensionOpen() const { return extensionOpen_; }

    // The HUD button ids are "deck", "map", ..., "home". The not-available popups while open.
    std::shared_ptr<components::popups::CompNotAvailablePopup> arenaPopup() const { return arenaPopup_.lock(); }
    std::shared_ptr<ui::controls::CtrlLeagueNotAvailablePopup> leaguePopup() const { return leaguePopup_.lock(); }

private:
    using Action = void (MenuBarComp::*)();
    struct ButtonAction {
        const char* id;          // HUD button id; none for a placeholder
        const char* element;
        Action action;
    };
    static const std::vector<ButtonAction>& actions();
    static double openPanelY(const platform::display::Group& bar, const platform::display::DisplayObject& panel);

    void giveActions(bool placeholders);
    void removeActions();
    void listen(qvlib::EventDispatcher& emitter, const std::string& event, void (MenuBarComp::*handler)());
    void showUnlocked(const char* placeholder, const char* real, bool unlocked);
    void unlockWithCrack(const std::string& placeholder, const std::string& real);
    void setBadge(const char* name, bool visible);

    void refreshDeckBadges();
    void refreshArenaBadge();
    void refreshLeagueBadge();
    void refreshAlbumBadges();
    void unlockLeague();
    void unlockArena();
    void showHome();

    void openExtension();
    void closeExtension();
    void setExtendIcons(const char* direction);
    void navigate(const char* log, const std::string& screen, const Value& params, bool closesExtension);
    void onDeck();
    void onMap();
    void onShop();
    void onArena();
    void onLeague();
    void onExtend();
    void onOptions();
    void onProfile();
    void onAlbum();
    void onHome();
    void onLeagueLocked();
    void onArenaLocked();
    void closeLeaguePopup();
    void closeArenaPopup();
    void endFlash(std::string target);

    std::vector<std::pair<qvlib::EventDispatcher*, std::string>> subscriptions_;
    bool entered_ = false;
    bool extensionOpen_ = false;
    double closedY_ = 0;
    double openY_ = 0;
    platform::runtime::Lifetime::Id extensionSlide_ = 0;
    platform::runtime::Lifetime::Id catcherFade_ = 0;
    platform::runtime::Lifetime::Id flash_ = 0;
    std::weak_ptr<components::popups::CompNotAvailablePopup> arenaPopup_;
    std::weak_ptr<ui::controls::CtrlLeagueNotAvailablePopup> leaguePopup_;
};

}  // namespace ui::components::hud
