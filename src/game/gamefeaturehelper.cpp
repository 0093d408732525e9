/*
 * Turns a feature id into the description of its unlock popup and queues that popup as an overlay.
 * One lookup, `popupOf`, serves both the question whether a popup exists and the showing of it, so
 * the two cannot disagree. The caller's callback gets the popup's event name when the player
 * presses OK. A static table names the screens that depend on a feature.
 */
#include "game/gamefeaturehelper.h"

#include <optional>

#include "game/clientstatestore.h"
#include "game/usermanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "ui/common/nav_controllerv3.h"

namespace game::gamefeaturehelper {

namespace {

constexpr const char* popupOverlay = "ui.screens.overlays.unlock_feature_popup_overlay";
constexpr const char* unlockImages = "assets/gfx/hud/rewardanimation/unlocks/";

struct Popup {
    // Header and body are text keys; `showPopup` translates them, with `bodyVars` for the marks in
    // the body.
    std::string header;
    std::string body;
    Value bodyVars = Value::object();
    std::string image;
    bool flyToDeck = false;
    std::optional<std::string> clientStateKey;  // set to true on OK
    std::string event;
};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::optional<Popup> popupOf(const std::string& id) {
    const std::string image = unlockImages;
    if (id == "evolve") {
        return Popup{_K("Card Fusing Unlocked!"), _K("Combine two identical cards to power up."), Value::object(),
                     image + "unlock_fuse.png", true, "evolve", "enhanceEvolveUnlocked"};
    }
    if (id == "enhance") {
        return Popup{_K("Card Training Unlocked!"), _K("Sacrifice weak cards to level strong cards up."),
                     Value::object(), image + "unlock_train.png", true, "enhance", "enhanceEvolveUnlocked"};
    }
    if (id == "pvp") {
        return Popup{_K("Arena Unlocked!"), _K("Fight against other player"), Value::object(),
                     image + "unlock_pvp.png", false, std::nullopt, "pvpUnlocked"};
    }
    if (id == "leagues") {
        return Popup{_K("Leagues Unlocked!"), _K("Get to the Top!"), Value::object(), image + "unlock_pvp.png", false,
                     std::nullopt, "leaguesUnlocked"};
    }
    // Matches any id that contains "cardslot", so several slot ids share one popup. The id stays
    // part of the client state key: "cardslot_4" sets "unlock_cardslot_4". The slot count is read
    // now, so a popup that waits in the queue keeps the number it was made with.
    if (contains(id, "cardslot")) {
        return Popup{_K("Card Slot Unlocked!"), _K("Your deck can now hold #numCards# cards."),
                     {{"numCards", UserManager::getInstance().getUnlockedDeckSLotsCount()}},
                     image + "unlock_cardslot.png", true, "unlock_" + id, "deckSlotUnlocked"};
    }
    return std::nullopt;
}

}  // namespace

bool hasPopup(const Value& feature) { return feature.is_string() && popupOf(feature.get<std::string>()).has_value(); }

void showPopup(const Value& feature, const PopupCallback& callback) {
    if (!feature.is_string()) return;
    const std::string& id = feature.get_ref<const std::string&>();
    const auto popup = popupOf(id);
    // A landing page feature has no popup to confirm, so its event is reported at once, before
    // this function returns. Other ids without a popup end here silently, without a callback.
    if (!popup) {
        if (contains(id, "landing_page") && callback) callback("landingPageUnlocked");
        return;
    }
    qvlib::logging::log().msg("unlock, " + id);
    const Value params = {{"featureUnlockedPopup",
                           {{"headerTxt", _T(popup->header)},
                            {"textBody", _T(popup->body, popup->bodyVars)},
                            {"warningImageSrc", popup->image},
                            {"flyToDeck", popup->flyToDeck}}}};
    // The popup record is gone by the time OK is pressed, so the lambda owns copies of what it
    // needs. The client state is set first, so whoever hears the event already finds it.
    const auto okCallback = [key = popup->clientStateKey, event = popup->event, callback] {
        if (key) ClientStateStore::getInstance().set(*key, true);
        if (callback) callback(event);
    };
    ui::common::NavControllerV3::getInstance().queueOverlay(popupOverlay, params, {{"okCallback", okCallback}});
}

const Value& getScreenForwards() {
    // Built on the first call and kept, so the iterators callers take from it stay valid.
    static const Value forwards = {
        {"ui.screens.landingpage.landingpage_screen",
         {{"feature", "landing_page"}, {"fallbackScene", "ui.screens.map2.map2_screen"}}}};
    return forwards;
}

}  // namespace game::gamefeaturehelper
