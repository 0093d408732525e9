/*
 * Builds the shop's tabs and list once, then refills the list from the managers' current data
 * whenever the tab, the offers or the user record shown in it change. Showing the list starts in
 * `showEntries`, which makes the rows anew and hands each row its purchase action. Buying a pack
 * runs in two halves joined by `pending_`: `buyPack` records the id and price before asking for
 * the draw, and `onDraw` takes that price only when the answer carries the same id. Events reach
 * the screen between `enter` and `exit`, while their handlers are set once in `build`. Popups are
 * held weakly, so an expired pointer means that none is open.
 */
#include "ui/screens/booster/boosterlist_screen.h"

#include "factory/uifactory2.h"
#include "game/boosterpackmanager.h"
#include "game/cardmanager.h"
#include "game/hudmanager.h"
#include "game/pricemanager.h"
#include "game/setsmanager.h"
#include "game/usermanager.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "pellux-ui-lib/widgets/container.h"
#include "ui/screens/overlays/drawcardsanim.h"
#include "ui/screens/screen_entry.h"
#include "util/gfxutil.h"

namespace ui::screens::booster {

namespace {

using pellux::widgets::WidgetOptions;
using qvlib::member;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("SHOP"); }
using server::backend;
game::BoosterPackManager& packs() { return game::BoosterPackManager::getInstance(); }

// Both kinds of draw end in `onDraw`; `build` makes the handler names from these strings and
// `enter` subscribes to the same ones, so a name changed here changes in both places.
constexpr const char* drawEvents[] = {"staticBoosterReceived", "dynamicBoosterReceived"};
// These are only the names to subscribe to. Their handlers are named one by one in `build`, so an
// event added here needs a handler set there too.
constexpr const char* listEvents[] = {"boostersUpdated", "boosterDiscarded"};

struct TabLook {
    BoosterlistScreen::Tab tab;
    const char* layout;
    const char* text;
};
// The order must follow `BoosterlistScreen::Tab`, since `tabs_` is filled from this table and
// indexed by the enum's value: `Tab::potions` is 1 and must find the second button.
constexpr TabLook tabLooks[] = {
    {BoosterlistScreen::Tab::packs, "shop.cardPackButton", "Card packs"},
    {BoosterlistScreen::Tab::potions, "shop.potionButton", "Potions"},
    {BoosterlistScreen::Tab::gems, "shop.gemButton", "Gems"},
};

// Takes null because the popup callbacks pass a locked weak pointer, which is empty once the view
// has gone.
void removeView(const pellux::widgets::WidgetPtr& view) {
    if (view) view->removeSelf();
}

// The scrolling rows' area: from under the tab row's ornament (122 below the top) to 70 above the
// bottom, where the menu bar begins.
Value listAreaLayout() {
    // The area is centred, so its middle is moved by half the difference of the two margins. On a
    // screen 480 high it is 288 high and sits 26 below the middle, reaching from 240 + 26 - 144 =
    // 122 to 410, which is 70 above the bottom. The 192 is 122 + 70, so a changed margin has to be
    // changed in both expressions.
    const double height = util::gfxutil::getRealScreenHeight();
    return {{"x", 0}, {"y", (122 - 70) / 2.0}, {"width", 320}, {"height", height - 192}, {"alignment", "center"}};
}

// `layout` may be a layout's name, as for the main container, or a whole layout object, as
// `listAreaLayout` returns.
pellux::widgets::WidgetPtr container(const platform::display::GroupPtr& parent, const Value& layout) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->data = {{"layout", layout}};
    return pellux::widgets::createContainer(options);
}

void image(const platform::display::GroupPtr& parent, const char* layout, const char* path) {
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout", layout}, {"img", path}};
    factory::uifactory2::createImage(options);
}

}  // namespace

std::shared_ptr<BoosterlistScreen> BoosterlistScreen::create() {
    auto screen = std::make_shared<BoosterlistScreen>();
    screen->build();
    return screen;
}

// Runs once, from `create`. The lifetime is bound first because the tab buttons' callbacks are
// guarded with it.
void BoosterlistScreen::build() {
    lifetime_.bindTo(*this);
    const auto view = getView();
    qvlib::display::newImage(view.get(), "assets/gfx/nosheet_backgrounds/cardshop_bg_01.jpg");
    const auto main = container(view, "shop.mainContainer");
    listArea_ = container(main, listAreaLayout());
    list_ = components::CompListView::create(listArea_);
    // The rows hang from the area's top edge; the area's origin is its centre.
    listTop_ = platform::display::Group::create(listArea_.get());
    // An area 288 high puts the group at -144. Without a known height the offset is 0 and the rows
    // start at the area's centre.
    listTop_->y = -listArea_->getHeight().value_or(0) / 2;
    image(main, "shop.topbg", "assets/gfx/nosheet_backgrounds/top_background.jpg");
    for (const TabLook& look : tabLooks) {
        WidgetOptions options;
        options.parent = main;
        options.data = {{"layout", look.layout}, {"txt", _T(look.text)}};
        // `tab` is copied into each callback, as `look` refers to the loop's current row.
        options.cb = lifetime_.guard([this, tab = look.tab](WidgetOptions&) { selectTab(tab); });
        tabs_.push_back(factory::uifactory2::createDefaultButton(options).get<widgets::DefaultButton>());
    }
    // A handler is named after its event with "Handler" added; the two have to stay in step. A
    // changed pack list goes through the picture prefetch, a discarded pack redraws at once.
    listener_.setHandler("boostersUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { onPackList(); });
    listener_.setHandler("boosterDiscardedHandler", [this](qvlib::EventDispatcher&, const Value&) { showEntries(); });
    for (const char* event : drawEvents)
        listener_.setHandler(std::string(event) + "Handler", [this](qvlib::EventDispatcher&, const Value& m) { onDraw(m); });
    // Only the potion rows show a figure from the user record, the owned count, so the pack rows
    // are not rebuilt for it.
    listener_.setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) {
        if (tab_ == Tab::potions) showEntries();
    });
}

// The subscriptions come before the request, so its answer finds them in place. Until then the
// list shows what the pack manager already holds.
void BoosterlistScreen::enter() {
    enterBaseScreen(lifetime_, "shop");
    for (const char* event : listEvents) listener_.subscribeTo(packs(), event);
    for (const char* event : drawEvents) listener_.subscribeTo(packs(), event);
    listener_.subscribeTo(game::UserManager::getInstance(), "userDataUpdated");
    showEntries();
    backend().requestBoosters();
}

void BoosterlistScreen::refresh() { game::HudManager::getInstance().setHighlightButton({"shop"}); }

void BoosterlistScreen::exit() {
    listener_.unsubscribeFrom(packs());
    listener_.unsubscribeFrom(game::UserManager::getInstance());
    common::BackButtonManager::getInstance().popFn();
}

// Gives null for a tab whose button has not been built yet.
std::shared_ptr<widgets::DefaultButton> BoosterlistScreen::tabButton(Tab tab) const {
    const auto index = static_cast<std::size_t>(tab);
    return index < tabs_.size() ? tabs_[index] : nullptr;
}

// The gems tab returns before `tab_` is set, so `tab_` is only ever packs or potions.
// `showEntries` relies on this: it treats whatever is not packs as potions.
void BoosterlistScreen::selectTab(Tab tab) {
    if (tab == Tab::gems) {
        common::NavControllerV3::getInstance().pushOverlay(premiumShopPath);
        return;
    }
    tab_ = tab;
    showEntries();
}

// Rebuilds the whole list, so row views and buttons taken from `entries()` earlier no longer
// belong to the list shown.
void BoosterlistScreen::showEntries() {
    entries_.clear();
    if (!list_ || !listTop_) return;
    // A fresh list drops the rows shown before.
    list_->init({.touchGrp = listArea_});
    // The active tab is opaque and the others are dimmed to 0.6; a button without a view is passed
    // over.
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (const auto view = tabs_[i] ? tabs_[i]->getViewObject() : nullptr) view->alpha = i == static_cast<std::size_t>(tab_) ? 1 : 0.6;
    tab_ == Tab::packs ? showPacks() : showPotions();
    for (const ShopEntry& entry : entries_)
        if (entry.view) list_->addItem(entry.view);
    // The list's group is fetched after `init` and hung under the top-edge group on each rebuild,
    // so that the rows start at the area's top.
    listTop_->insert(list_->getGrp());
}

// The actions keep the pack's id, not the pack, and `buyPack` looks the record up again when
// pressed. A pack without an id could not be found that way, so it gets no row.
void BoosterlistScreen::showPacks() {
    for (const Value& pack : packs().getBoosterPacks()) {
        const Value id = member(pack, "id");
        if (id.is_null()) {
            logger().warn("A booster pack without an id is left out");
            continue;
        }
        entries_.push_back(makePackEntry(listArea_, pack,
                                         {.buy = lifetime_.guard([this, id] { buyPack(id); }),
                                          .dismiss = lifetime_.guard([this, id] { dismissPack(id); })}));
    }
}

// The callback keeps only the pointer to the item's name, which stays valid because `potionItems`
// points to string literals.
void BoosterlistScreen::showPotions() {
    for (const char* item : potionItems)
        entries_.push_back(makePotionEntry(listArea_, item, lifetime_.guard([this, item] { buyPotion(item); })));
}

void BoosterlistScreen::onPackList() {
    // Only the backend's answer tells that nothing is on offer; before it the list is unknown.
    if (packs().getBoosterPacks().empty()) logger().info("No booster packs on offer");
    // The best cards' pictures come first, so the rows show them rather than waiting spinners.
    std::vector<std::string> images;
    auto& cards = game::CardManager::getInstance();
    for (const Value& pack : packs().getBoosterPacks())
        for (const Value& best : packs().getBestCards(pack, bestCardCount))
            for (auto& name : cards.getCardImageList(member(best, "card"))) images.push_back(std::move(name));
    // The rows are redrawn from the callback, for whichever tab is active by then; the guard ties
    // it to this screen's lifetime.
    server::RemoteAssetManager::getInstance().prefetchFiles(images, lifetime_.guard([this] { showEntries(); }));
}

// Checks run from the pack to the purse: an unknown pack or one without a numeric price is
// refused, then a press during a running draw, and only then are the gems compared. Having exactly
// the price is enough: 100 gems buy a pack costing 100, while 99 open the popup.
void BoosterlistScreen::buyPack(const Value& id) {
    const Value pack = packs().getDataFromId(id);
    const Value cost = pack.is_null() ? Value() : packs().getGemCosts(pack);
    if (!cost.is_number()) {
        logger().warn("No booster pack with a gem price under that id", id);
        return;
    }
    if (pending_) {
        logger().info("A booster draw is still on its way; the press is ignored", pending_->id);
        return;
    }
    if (game::UserManager::getInstance().getGems() < cost.get<double>()) return offerGems();
    // The price is the one asked now: an opening draw costs `open`, even though the answer
    // already shows the pack opened.
    pending_ = PendingDraw{id, cost.get<double>()};
    // The draw is asked for after `pending_` is set, because `onDraw` turns away an answer that
    // has no matching record. A pack whose `statefull` is missing or not true takes the static
    // draw.
    member(pack, "statefull") == true ? packs().drawDynamicBooster(id) : packs().drawStaticBooster(id);
}

void BoosterlistScreen::onDraw(const Value& message) {
    const Value id = member(member(message, "booster"), "id");
    if (!pending_ || pending_->id != id) {
        logger().warn("A booster draw that this shop did not ask for is left alone", id);
        showEntries();
        return;
    }
    // Taking the price also empties `pending_`, so the same answer arriving twice is charged once:
    // the second finds nothing pending and goes into the branch above.
    const double gems = std::exchange(pending_, std::nullopt)->gems;
    game::UserManager::getInstance().reduceMoney({{"amount", gems}, {"currency", "gems"}});
    const Value& draws = member(message, "draws");
    auto& sets = game::SetsManager::getInstance();
    // Has to come before `addNewCards`, or the banners could show ahead of the draw. The overlay's
    // callback lifts the block again.
    sets.blockNewCardNotifications();
    auto& cards = game::CardManager::getInstance();
    cards.addNewCards(draws);
    // Cards are looked up after they were added, as the overlay gets the collection's records
    // rather than the message's. A drawn id without a card is left out, and `draws` that is no
    // array gives an empty list.
    Value drawn = Value::array();
    if (draws.is_array())
        for (const Value& record : draws)
            if (const auto card = cards.getCard(member(record, "id"))) drawn.push_back(*card);
    showEntries();
    // The banners wait until the draw has been played, also when the shop has gone by then.
    common::NavControllerV3::getInstance().pushOverlay(
        overlays::drawcardsanim::overlayPath, {{"cards", drawn}},
        {{"callback", [] { game::SetsManager::getInstance().allowNewCardNotifications(); }}});
}

// One question at a time: a second press while the popup lives does nothing. The row itself goes
// when `boosterDiscarded` arrives and redraws the list.
void BoosterlistScreen::dismissPack(const Value& id) {
    if (dismissPopup()) return;
    const auto popup = components::CompDismissBoosterPopup::create({.parent = getView()});
    if (!popup) return;
    dismissPopup_ = popup;
    popup->show(lifetime_.guard([id, view = std::weak_ptr(popup->getViewObject())](bool dismiss) {
        removeView(view.lock());
        if (dismiss) packs().discardBooster(id);
    }));
}

// The price and the shop item come from different managers, and both are needed: the price for the
// gem check, the item's id for the request.
void BoosterlistScreen::buyPotion(const std::string& item) {
    const auto price = game::pricemanager::getPotionPrice(item);
    const auto shopItem = server::MetadataManager::getInstance().getCheapestItem(item);
    const Value id = shopItem ? member(*shopItem, "id") : Value();
    if (!price || id.is_null()) {
        logger().warn("No shop item to buy for", item);
        return;
    }
    if (game::UserManager::getInstance().getGems() < static_cast<double>(*price)) return offerGems();
    // The answer's user record brings the gems and the potion count.
    backend().buyItem(id);
}

void BoosterlistScreen::offerGems() {
    if (gemsPopup()) return;
    using Gems = components::CompNotEnoughGemsPopup;
    const auto popup = Gems::create({.parent = getView()});
    if (!popup || !popup->getViewObject()) {
        logger().error("The not-enough-gems popup could not be built");
        return;
    }
    gemsPopup_ = popup;
    // The popup's view owns its listener; "Get more" leads to the gem shop.
    auto listener = std::make_shared<qvlib::EventListener>();
    // One guarded answer serves both buttons. It holds the view weakly, so the handlers, which the
    // view comes to own, do not keep that view alive.
    const auto answer = lifetime_.guard([view = std::weak_ptr(popup->getViewObject())](bool getMore) {
        removeView(view.lock());
        if (getMore) common::NavControllerV3::getInstance().pushOverlay(premiumShopPath);
    });
    listener->setHandler(std::string(Gems::eventName) + "_okHandler", [answer](qvlib::EventDispatcher&, const Value&) { answer(true); });
    listener->setHandler(std::string(Gems::eventName) + "_cancelHandler",
                         [answer](qvlib::EventDispatcher&, const Value&) { answer(false); });
    listener->subscribeTo(*popup, std::string(Gems::eventName) + "_ok");
    listener->subscribeTo(*popup, std::string(Gems::eventName) + "_cancel");
    popup->getViewObject()->own(std::move(listener));
    // Entered last, when both answers already have their listener.
    popup->enter();
}

// Each opening through the registry builds a new screen; the parameters and callbacks passed in
// are not used.
void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        screenPath, [](const Value&, const common::ScreenCallbacks&) { return BoosterlistScreen::create(); });
}

}  // namespace ui::screens::booster
