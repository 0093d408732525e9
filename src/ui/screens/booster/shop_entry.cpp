/*
 * Builds the rows of the shop list, one for a booster pack or one for a potion, as a frame widget
 * with its texts, pictures and buttons placed inside by named layouts. The caller supplies what a
 * press does, so nothing here buys or dismisses. Prices, owned counts and the opened state are
 * read from the managers while the row is made and do not follow later changes; the caller makes a
 * new row instead. A row whose frame could not be built comes back without a view, which the
 * caller has to check before listing it.
 */
#include "ui/screens/booster/shop_entry.h"

#include "factory/uifactory2.h"
#include "game/boosterpackmanager.h"
#include "game/cardmanager.h"
#include "game/pricemanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/comp_card_v3.h"

namespace ui::screens::booster {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using qvlib::member;

constexpr const char* packImage = "assets/gfx/hud/shop/cards_rear/card1.png";
// Applied by hand in `makePackEntry`, because `picture` turns automatic scaling off.
constexpr double packImageScale = 0.55;
constexpr double cardScale = 0.28;
// The distance between the centres of neighbouring cards, in the entry's units; it is not
// multiplied by `cardScale`, so the two need adjusting together.
constexpr double cardSpacing = 27;
constexpr double cardRowX = 20;
constexpr double cardRowY = 40;

// How a potion looks, found by its item id. `name` is the untranslated text and passes through
// `_T` when the row is made.
struct PotionLook {
    const char* item;
    const char* name;
    const char* image;
};
// An item the shop lists but this table lacks gets a warning and an entry without a view, so a new
// potion needs a row here as well.
constexpr PotionLook potionLooks[] = {
    {"stamina_potion", "Stamina potion", "assets/gfx/hud/shop/potion_stamina1.png"},
    {"mana_potion", "Mana potion", "assets/gfx/hud/shop/potion_mana1.png"},
};

WidgetOptions optionsFor(const WidgetPtr& parent, Value data) {
    WidgetOptions options;
    options.parent = parent;
    options.data = std::move(data);
    return options;
}

// The entry's frame: the size of "shop.shopEntry", centred where the list puts it.
WidgetPtr frame(const platform::display::GroupPtr& parent) {
    // Only the size is taken from the named layout; a missing width or height counts as 0.
    const Value placed = pellux::layouts::LayoutManager::getInstance().getDataFor("shop.shopEntry");
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout",
                     {{"x", 0},
                      {"y", 0},
                      {"width", qvlib::numberOr(member(placed, "width"), 0)},
                      {"height", qvlib::numberOr(member(placed, "height"), 0)},
                      {"alignment", "center"}}},
                    {"color", {{"r", 20}, {"g", 12}, {"b", 6}, {"a", 150}}},
                    {"borderColor", {{"r", 190}, {"g", 150}, {"b", 80}, {"a", 255}}}};
    return factory::uifactory2::createBorder(options);
}

void label(const WidgetPtr& entry, const char* layout, const std::string& text, double fontSize) {
    factory::uifactory2::createLabel(optionsFor(entry, {{"layout", layout}, {"txt", text}, {"fontSize", fontSize}, {"fitText", true}}));
}

// Returns the image so that the caller can scale it, as the pack row does; the potion row leaves
// it as it is.
WidgetPtr picture(const WidgetPtr& entry, const char* layout, const std::string& path) {
    return factory::uifactory2::createImage(optionsFor(entry, {{"layout", layout}, {"img", path}, {"autoScale", false}}));
}

// `y` is added to the place the layout gives, which lets two buttons share one layout. An empty
// `action` makes a button that does nothing when pressed, and null is returned when no button
// could be made.
std::shared_ptr<widgets::DefaultButton> button(const WidgetPtr& entry, const char* layout, const std::string& text,
                                                std::function<void()> action, double y = 0) {
    auto options = optionsFor(entry, {{"layout", layout}, {"txt", text}});
    options.cb = [action = std::move(action)](WidgetOptions&) {
        if (action) action();
    };
    const auto made = factory::uifactory2::createSmallBtn(options).get<widgets::DefaultButton>();
    if (made && made->getViewObject()) made->getViewObject()->y += y;
    return made;
}

// The pack's best cards in a row under its texts.
void showBestCards(ShopEntry& entry, const Value& pack) {
    const auto best = game::BoosterPackManager::getInstance().getBestCards(pack, bestCardCount);
    // Centres the row on `cardRowX`. Five cards give first = -27 * 4 / 2 = -54 and so x = -34, -7,
    // 20, 47 and 74; a single card sits at 20. With no cards the loop does not run and the value
    // goes unused.
    const double first = -cardSpacing * static_cast<double>(best.size() - 1) / 2;
    for (std::size_t i = 0; i < best.size(); ++i) {
        const Value& templateId = member(best[i], "card");
        const auto card = components::CompCardV3::create({{"xpBar", false}, {"showMana", false}}, entry.view);
        // A card that cannot be built leaves a gap, since places go by index, and its template is
        // missing from `entry.cards` too.
        if (!card || !card->getViewObject()) continue;
        // The card is made from its template id alone, so the player need not own it.
        card->update(game::CardManager::getInstance().createEnemyCard({{"card_template_id", templateId}}));
        const auto view = card->getViewObject();
        view->xScale = view->yScale = cardScale;
        view->x = cardRowX + first + cardSpacing * static_cast<double>(i);
        view->y = cardRowY;
        entry.cards.push_back(templateId);
    }
}

}  // namespace

// The number replaces `#n#` in the translated text, so a translation can put it where its word
// order needs it.
std::string gemsText(double gems) { return _T("#n# Gems", {{"n", qvlib::utils::valueText(Value(gems))}}); }

ShopEntry makePackEntry(const platform::display::GroupPtr& parent, const Value& pack, const PackActions& actions) {
    ShopEntry entry{.id = member(pack, "id"), .view = frame(parent)};
    if (!entry.view) return entry;
    auto& packs = game::BoosterPackManager::getInstance();
    const Value cost = packs.getGemCosts(pack);
    const Value& layout = member(pack, "loalayout");
    // A pack with its own layout is drawn from that alone: name, cost and best cards are skipped
    // and `entry.cards` stays empty. The buttons below are added in either case.
    if (layout.is_object()) {
        entry.loa = components::LoaDefaultComp::create({.layout = "default.center", .parent = entry.view, .params = layout});
        if (entry.loa) entry.loa->enter();
    } else {
        if (const auto image = picture(entry.view, "shopEntry.typeImage", packImage))
            image->xScale = image->yScale = packImageScale;
        const Value& name = member(pack, "name");
        label(entry.view, "shopEntry.textLabel", name.is_string() ? name.get<std::string>() : _T("Card pack"), 14);
        // Without a numeric cost the label stays empty, though the row keeps its buy button; the
        // screen's `buyPack` refuses such a pack.
        label(entry.view, "shopEntry.itemCountLabel", cost.is_number() ? gemsText(cost.get<double>()) : "", 12);
        showBestCards(entry, pack);
    }
    const bool opened = packs.isOpened(pack);
    // Both buttons use the same layout. An unopened pack has "Buy" at its place; an opened one has
    // "Draw" 22 above it and "Dismiss" 22 below, 44 apart.
    entry.buyButton = button(entry.view, "shopEntry.buyNowButton", opened ? _T("Draw") : _T("Buy"), actions.buy, opened ? -22 : 0);
    if (opened) entry.dismissButton = button(entry.view, "shopEntry.buyNowButton", _T("Dismiss"), actions.dismiss, 22);
    return entry;
}

ShopEntry makePotionEntry(const platform::display::GroupPtr& parent, const std::string& item,
                          std::function<void()> buy) {
    // Points into the constant table, so it stays valid after the loop; null means an unknown
    // item.
    const PotionLook* look = nullptr;
    for (const PotionLook& known : potionLooks)
        if (item == known.item) look = &known;
    if (!look) {
        qvlib::logging::getLogger("SHOP").warn("No potion of that kind in the shop", item);
        return {};
    }
    ShopEntry entry{.id = item, .view = frame(parent)};
    if (!entry.view) return entry;
    picture(entry.view, "shopEntry.typeImagePotion", look->image);
    label(entry.view, "shopEntry.textLabel", _T(look->name), 14);
    // The test is for a price being there, not for its size: a price of 0 still shows as gems and
    // gets a button. Without one the row says "Not for sale" and `buyButton` stays null.
    const auto price = game::pricemanager::getPotionPrice(item);
    label(entry.view, "shopEntry.itemCountLabel", price ? gemsText(static_cast<double>(*price)) : _T("Not for sale"), 12);
    const double owned = game::UserManager::getInstance().getItemCount(item);
    label(entry.view, "shopEntry.restoreLabel", _T("Owned: #n#", {{"n", qvlib::utils::valueText(Value(owned))}}), 11);
    if (price) entry.buyButton = button(entry.view, "shopEntry.buyNowButton", _T("Buy"), std::move(buy));
    return entry;
}

}  // namespace ui::screens::booster
