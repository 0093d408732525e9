/*
 * Adds portals, friends' pictures and a help panel to the quest map that QuestMapScreen builds and
 * runs. create() builds the base first, because the portals need its region and map. From then on
 * the base calls in through overrides: placeExtras() for an entry it places, reloadRegion() when
 * quest states change, afterEnter() and beforeExit() around a visit. Portal records are judged
 * against server time at each question, while the portal views are made once in create(). The
 * friend marks are kept by quest key, so repeated placement passes update them instead of adding
 * more.
 */
#include "ui/screens/map2/map2_screen.h"

#include "game/facebookmanager.h"
#include "game/gamefeaturemanager.h"
#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/comp_clouds.h"
#include "ui/screens/map2/questmaplog.h"

namespace ui::screens::map2 {

namespace {

using game::maphelper::questKey;
using qvlib::member;


constexpr const char* frameFolder = "assets/gfx/hud/popupframe/smallframe/";

std::string framePiece(int number) { return frameFolder + std::string("small_white_") + std::to_string(number) + ".png"; }

bool eventMapUnlocked() { return game::GameFeatureManager::getInstance().isGameFeatureUnlocked("eventmap"); }

// The layout entry's bare x and y.
game::maphelper::MapPoint offsetOf(const char* layoutId, double fallbackX) {
    const Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(layoutId);
    // Each value falls back on its own: x to the caller's number, y to 0.
    return {qvlib::numberOr(member(entry, "x"), fallbackX), qvlib::numberOr(member(entry, "y"), 0)};
}

// Returns a group even when the image cannot be had. The caller then has a picture to keep and
// does not try again at each pass.
platform::display::ObjectPtr friendPicture(const std::string& source) {
    auto picture = platform::display::Group::create();
    auto image = pellux::common::Assets::getInstance().getImage(source);
    if (!image) return picture;
    const Value box = pellux::layouts::LayoutManager::getInstance().getLayout("map2.profilePictureImg");
    const double side = qvlib::numberOr(member(box, "width"), 26);
    if (image->width() > 0 && image->height() > 0) {
        // Both axes are fitted to the same side, so the picture becomes a square whatever its
        // shape: with side 26 an image of 52 by 104 gets the scales 0.5 and 0.25.
        image->xScale = side / image->width();
        image->yScale = side / image->height();
    }
    picture->insert(image);
    return picture;
}

// The pieces are numbered clockwise from the top left corner: odd numbers are corners, even
// numbers the edges between them.
pellux::widgets::WidgetPtr friendFrame() {
    pellux::widgets::WidgetOptions options;
    options.data = {{"layout", "map2.profilePictureBorder"},
                    {"corner",
                     {{"topLeft", framePiece(1)},
                      {"topRight", framePiece(3)},
                      {"bottomRight", framePiece(5)},
                      {"bottomLeft", framePiece(7)}}},
                    {"border",
                     {{"horiTop", framePiece(2)},
                      {"vertiRight", framePiece(4)},
                      {"horiBottom", framePiece(6)},
                      {"vertiLeft", framePiece(8)}}}};
    return pellux::components::create(options);
}

}  // namespace

std::shared_ptr<Map2Screen> Map2Screen::create(const Value& params) {
    auto screen = std::make_shared<Map2Screen>();
    // The empty event map id means that the quest buttons built for this screen open their quest
    // without an `eventMapId`.
    screen->build(params, mainRegion, std::nullopt, screen);
    screen->buildPortals();
    screen->buildHelpPanel();
    // A plain pointer, because these functions are stored in the screen itself; a shared_ptr
    // captured there would keep the screen alive for good.
    Map2Screen* self = screen.get();
    screen->methods["getEnabledPortalList"] = [self](const Value&) { return Value(self->getEnabledPortalList()); };
    // Answers true or null, not false; an argument that is no string gives null and leaves the map
    // where it is.
    screen->methods["moveMap"] = [self](const Value& cid) {
        return cid.is_string() && self->moveMap(cid.get<std::string>()) ? Value(true) : Value();
    };
    return screen;
}

// The timing is checked against the server's clock at the moment of the call, so the same portal
// can pass now and fail later.
bool Map2Screen::portalActive(const Value& portal) const {
    if (member(portal, "enabled") != true) return false;
    if (!member(portal, "portalAnimation").is_string()) return false;
    return game::maphelper::timingHolds(member(portal, "timing"), game::maphelper::serverNow());
}

// Runs once per screen. A portal that fails a check is left out on its own and the others are
// still built.
void Map2Screen::buildPortals() {
    const Value& list = member(region(), "portals");
    if (!map() || !list.is_array()) return;
    auto& quests = game::QuestManager::getInstance();
    for (const Value& record : list) {
        if (!portalActive(record)) continue;
        const std::string target = qvlib::stringField(record, "map");
        const auto position = game::maphelper::mapPosition(record);
        // The target must be a region the quest manager knows, since openPortal() hands this cid
        // to the event map.
        if (target.empty() || !quests.getRegionData(target)) {
            questMapLogger().warn("skipping a portal to the unknown region", member(record, "map").dump());
            continue;
        }
        if (!position) {
            questMapLogger().warn("skipping the portal to", target, "without a position");
            continue;
        }
        // The record holds an animation's name; the player needs the document behind it.
        const auto document = server::MetadataManager::getInstance().getNamedAnimation(member(record, "portalAnimation"));
        if (!document) {
            questMapLogger().warn("the portal to", target, "names an animation the game data lacks; it is not shown");
            continue;
        }
        auto player = components::CompAnimPlayer::create({{"anim_src", *document}, {"speed", 1}}, getView().get());
        if (!player) continue;
        player->load();
        const auto view = player->getViewObject();
        map()->setPortal(view);
        view->xScale = view->yScale = portalScale;
        // The position is in the map's coordinates, the same that the quest entries use.
        map()->setPortalPosition(view, position->x, position->y);
        player->start(nullptr, {}, true);

        widgets::WidgetOptions options;
        // The tap area hangs inside the portal's view and shrinks with it: a side of 100 at portal
        // scale 0.6 covers 60 units of the map, and the offset of 20 becomes 12.
        options.parent = view;
        options.data = {{"layout",
                         {{"x", 0}, {"y", 20}, {"width", portalTapSize}, {"height", portalTapSize}, {"alignment", "center"}}},
                        {"borderImg", portalTapFrame},
                        {"tutorialId", portalTapPrefix + target}};
        auto tap = widgets::DefaultButton::create(options);
        if (tap) {
            if (const auto area = tap->getViewObject()) {
                const double w = area->width(), h = area->height();
                // The button may come out in another size than asked for, so it is stretched to
                // the tap size: 200 by 80 gets the scales 0.5 and 1.25. A zero side is left alone,
                // as it would be a divisor.
                if (w > 0 && h > 0) {
                    area->xScale = portalTapSize / w;
                    area->yScale = portalTapSize / h;
                }
                // The frame is there to be tapped, not seen; at this alpha just the animation
                // shows.
                area->alpha = portalTapAlpha;
            }
            // `target` is captured by value, because the loop's variable is gone by the time of a
            // tap.
            tap->setCallback(lifetime().guard([this, target](widgets::WidgetOptions&) { openPortal(target); }));
        }
        // Also stored when no button came about: the portal then shows without a tap area, and
        // `tapArea` is null.
        portals_.push_back({record, std::move(player), std::move(tap)});
    }
}

void Map2Screen::buildHelpPanel() {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->parent = getView();
    options->data = {{"layout", "map2.mapHelperPanel"}, {"helpId", "map_panel"}};
    helpPanel_ = pellux::widgets::Ui::createContainer(options);
}

void Map2Screen::openPortal(const std::string& cid) {
    // The lock is checked at the tap and not when the portal is built, so portals show on the map
    // while the feature is still locked.
    if (eventMapUnlocked()) {
        common::NavControllerV3::getInstance().pushScreen(eventMapPath, {{"id", cid}});
        return;
    }
    const Value messages = server::MetadataManager::getInstance().getLockedFeatureMessages("portal");
    // Removes a popup from an earlier tap, so at most one is on the screen.
    closePopup();
    popup_ = components::popups::CompNotAvailablePopup::create({.layout = "default.center",
                                                                .headerTxt = qvlib::stringField(messages, "title"),
                                                                .mainTxt = qvlib::stringField(messages, "text"),
                                                                .callback = lifetime().guard([this] { closePopup(); }),
                                                                .parent = getView()});
    if (popup_) popup_->enter();
}

void Map2Screen::closePopup() {
    if (!popup_) return;
    // The popup's own callback leads here. The local pointer keeps the popup alive until its view
    // is removed, and the emptied member makes a nested call return at the first line.
    const auto popup = std::move(popup_);
    popup_.reset();
    popup->exit();
    if (const auto view = popup->getViewObject()) view->removeSelf();
}

std::vector<std::string> Map2Screen::getEnabledPortalList() const {
    std::vector<std::string> list;
    const Value& portals = member(region(), "portals");
    // The feature lock applies to the whole list, so it is asked once before the loop.
    if (!portals.is_array() || !eventMapUnlocked()) return list;
    for (const Value& portal : portals) {
        if (portalActive(portal)) list.push_back(qvlib::stringField(portal, "map"));
    }
    return list;
}

// Portals come before quests: if an active portal and a quest share a cid, the map goes to the
// portal. True means that the glide was started, not that it has arrived.
bool Map2Screen::moveMap(const std::string& cid) {
    if (!map()) return false;
    const Value& portals = member(region(), "portals");
    // While the event map is locked its portals are passed over, and the cid can still match a
    // quest.
    if (portals.is_array() && eventMapUnlocked()) {
        for (const Value& portal : portals) {
            if (qvlib::stringField(portal, "map") != cid || !portalActive(portal)) continue;
            if (const auto position = game::maphelper::mapPosition(portal)) {
                map()->moveTo(position->x, position->y);
                return true;
            }
        }
    }
    auto& quests = game::QuestManager::getInstance();
    for (const Entry& entry : entries()) {
        // An entry carries the quest's id but not its cid, so the definition has to be looked up.
        const auto definition = quests.getQuestDefinition(member(entry.record, "quest"));
        if (definition && qvlib::stringField(*definition, "cid") == cid) {
            map()->moveTo(entry.position.x, entry.position.y);
            return true;
        }
    }
    return false;
}

// Runs again for the same quest at later placement passes, so it changes just what differs: marks
// are created when absent, the picture is replaced when its source changed, and both are moved
// when their place changed.
void Map2Screen::placeExtras(const Entry& entry, bool hasButton) {
    const std::string key = questKey(member(entry.record, "quest"));
    auto& facebook = game::FacebookManager::getInstance();
    const Value& fbId = member(member(facebook.getFriendQuestStatus(), key), "fbId");
    // No friend stands here, or none any more, so marks from an earlier pass are taken down.
    if (fbId.is_null() || (fbId.is_string() && fbId.get<std::string>().empty())) {
        removeFriendMarks(key);
        return;
    }
    // The friend's id reaches the cache only inside the remote name, which derives the file name.
    const std::string source =
        facebook.isLoggedIn() ? facebook.getProfilePictureRemoteAssetForId(questKey(fbId)) : defaultPlayerPicture;
    const auto offset = hasButton ? offsetOf("map2.profileLayoutQuestPlayable", 32)
                                  : offsetOf("map2.profileLayoutQuestNotPlayable", 24);
    // Without layout entries a quest at x 300 gets its marks at 332 beside a button and at 324
    // without one. A quest that becomes playable therefore moves its marks.
    const double x = entry.position.x + offset.x, y = entry.position.y + offset.y;
    // The first visit creates an empty record here, whose null picture and frame make the steps
    // below build both.
    FriendMarks& marks = friends_[key];
    // A different source means another friend or a changed login. The frame is the same for any
    // friend and stays.
    if (marks.picture && marks.source != source) {
        map()->removeItem(marks.picture);
        marks.picture->removeSelf();
        marks.picture.reset();
    }
    if (!marks.picture) {
        marks.picture = friendPicture(source);
        marks.source = source;
        map()->addItem(x, y, marks.picture);
    }
    if (!marks.frame) {
        marks.frame = friendFrame();
        if (marks.frame) map()->addItem(x, y, marks.frame);
    }
    // Moved in place: detached from the tiles of the old place, attached to those of the new.
    for (const platform::display::ObjectPtr& mark : {marks.picture, platform::display::ObjectPtr(marks.frame)}) {
        // Marks that are already in place are skipped, so an unchanged quest costs no work on the
        // map's tiles.
        if (!mark || (mark->x == x && mark->y == y)) continue;
        map()->removeItem(mark);
        map()->addItem(x, y, mark);
    }
    // A replaced picture is added after the old frame and would cover it, so the frame is raised
    // again.
    if (marks.frame) marks.frame->toFront();
}

// Needs a map whenever the key has marks, which holds because placeExtras() creates them and
// placeEntry() calls it just with a map. An unknown key does nothing.
void Map2Screen::removeFriendMarks(const std::string& key) {
    const auto it = friends_.find(key);
    if (it == friends_.end()) return;
    for (const platform::display::ObjectPtr& mark : {it->second.picture, platform::display::ObjectPtr(it->second.frame)}) {
        if (!mark) continue;
        map()->removeItem(mark);
        mark->removeSelf();
    }
    friends_.erase(it);
}

void Map2Screen::reloadRegion() {
    // If the region cannot be found, the entries of the last load stay in use.
    if (const auto record = game::QuestManager::getInstance().getRegionData(std::string(mainRegion))) setRegion(*record);
}

// The `moveMap` parameter is followed when the region has portals and the event map is unlocked,
// even if its cid turns out to name a quest.
void Map2Screen::afterEnter() {
    const Value& target = member(params(), "moveMap");
    if (target.is_string() && member(region(), "portals").is_array() && eventMapUnlocked()) {
        moveMapTimer_ = lifetime().performWithDelay(moveMapDelayMs, *this, &Map2Screen::runMoveMap);
    }
    // The popups are asked one after the other: friends after 100 ms, promotions 100 ms after
    // that, so at about 200 ms and ahead of the map's glide at 500 ms.
    lifetime().performWithDelay(contextPopupDelayMs, *this, &Map2Screen::askFriendPopups);
}

void Map2Screen::runMoveMap() {
    // The timer has fired, so its id is forgotten first; beforeExit() would otherwise cancel an id
    // that is no longer pending.
    moveMapTimer_ = 0;
    moveMap(qvlib::stringField(params(), "moveMap"));
}

void Map2Screen::askFriendPopups() {
    game::FacebookManager::getInstance().checkAndShowPopupForContext(
        common::NavControllerV3::getInstance().getCurrentScreenName());
    lifetime().performWithDelay(contextPopupDelayMs, *this, &Map2Screen::askPromotionPopups);
}

void Map2Screen::askPromotionPopups() {
    game::PromotionManager::getInstance().checkAndShowPopupForContext(
        common::NavControllerV3::getInstance().getCurrentScreenName());
}

void Map2Screen::beforeExit() {
    // Stops a glide that has not begun, so it cannot move the map after the screen is left.
    if (moveMapTimer_) lifetime().cancel(moveMapTimer_);
    moveMapTimer_ = 0;
    if (popup_) popup_->exit();
}

void registerScreen() {
    auto& registry = common::ScreenRegistry::getInstance();
    // Both names lead to the same factory, and each opening builds a new screen.
    for (const char* path : {screenPath, promotionAlias}) {
        registry.add(path, [](const Value& params, const common::ScreenCallbacks&) { return Map2Screen::create(params); });
        // The quest markers' glow and the clouds, one of each image file.
        registry.setPictures(path, {Map2Screen::markerImage, components::CompClouds::cloudImgs[0]});
    }
}

}  // namespace ui::screens::map2
