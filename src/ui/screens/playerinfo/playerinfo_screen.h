// The player info screen: the player's portrait, name and level, resources, completed quests,
// card pool and PvP record, with buttons to the album and the settings. While the player may
// still rename, a badged button at "playerinfo.changeNameBadge" opens the rename overlay. The
// texts follow the user record.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::playerinfo {

constexpr const char* screenPath = "ui.screens.playerinfo.playerinfo_screen";
constexpr const char* albumPath = "ui.screens.album.album_screen";
constexpr const char* settingsPath = "ui.screens.settings.settings_screen";
constexpr const char* changeNamePath = "ui.screens.overlays.changename";
// The debug user page, which the options button opens in debug builds.
constexpr const char* debugPagePath = "ui.screens.test.userinfopage_screen";

// The lines the screen shows for a user record, in reading order.
struct PlayerLines {
    std::string name;
    std::string level;
    std::string resources;
    std::string quests;
    std::string cardPool;
    std::string pvpRatio;
};
PlayerLines playerLines(const Value& user);

class PlayerInfoScreen : public standin::BaseScreen {
public:
    static std::shared_ptr<PlayerInfoScreen> create();
    void enter() override;
    void exit() override;

    // The element by name: "name", "level", "resources", "quests", "cardPool", "pvpRatio",
    // "albumBtn", "settingsBtn", "changeNameBtn" and, in debug builds only, "optionsBtn".
    pellux::widgets::WidgetPtr element(const std::string& name) const;

private:
    void build();
    void showRecord();

    std::map<std::string, std::weak_ptr<pellux::widgets::Widget>> elements_;
    qvlib::EventListener userListener_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::playerinfo
