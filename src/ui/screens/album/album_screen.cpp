/*
 * Shows the game's first-stage cards in a grid below two tabs that choose the sort order. Building
 * lays out the tabs and an empty grid and starts a coroutine that lists the templates; when it
 * ends, the entries are sorted and the grid is reset. From then on the grid asks for cells and
 * says which entry each one shows, and card records and pictures are made on demand. A cell knows
 * its entry by index into entries_, so the indexes must be cleared whenever that list is sorted.
 * Pressing a tab sorts again, and pressing a card opens a viewer over the screen.
 */
#include "ui/screens/album/album_screen.h"

#include <algorithm>

#include "factory/uifactory2.h"
#include "game/cardmanager.h"
#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_decoration.h"
#include "ui/renderer/imagesheetbuttonrenderer.h"

namespace ui::screens::album {

namespace {

using components::CompCardAlbum;
using pellux::widgets::WidgetOptions;

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("ALBUM"); }

std::string templateIdText(const Value& id) {
    // A string id is taken without quotes, a number as its digits, and a missing id as the empty
    // string.
    if (id.is_string()) return id.get<std::string>();
    return id.is_null() ? "" : id.dump();
}

// -1, 0 or 1 as `a` lies before, with or after `b` in the direction.
int compareIn(int direction, double a, double b) {
    if (a == b) return 0;
    // Direction -1 swaps the result: 2 against 5 gives -1 upwards but 1 downwards, so 5 comes
    // first.
    return (a < b) == (direction >= 0) ? -1 : 1;
}

}  // namespace

// Ranks 1 to 5 follow the order of the list; a missing or unknown race gets 6 and so stands after
// them in the upward direction.
int tribeRank(const Value& card) {
    static const char* const tribes[] = {"Neutral", "Zwerge", "Elfen", "Orks", "Untote"};
    const std::string race = qvlib::stringField(card, "race");
    for (int rank = 1; rank <= 5; ++rank)
        if (race == tribes[rank - 1]) return rank;
    return 6;
}

// The name in the key is a view into the card's own string, not a copy, so a key may be used only
// while that record lives unchanged. Entries therefore keep the template next to its key. A
// missing mana cost counts as 0 and a missing name as empty.
SortKey sortKeyOfCard(const Value& card) {
    const Value& name = qvlib::member(card, "longName");
    return {.tribe = tribeRank(card),
            .mana = qvlib::numberField(card, "manaCost").value_or(0),
            .longName = name.is_string() ? std::string_view(name.get_ref<const std::string&>()) : std::string_view()};
}

// The race tab compares tribe first, and both tabs then compare mana cost and name. The direction
// applies to tribe and mana only: with direction -1 a card of cost 5 precedes one of cost 3, but
// two of equal cost still run from A to Z. Equal keys give false both ways, as the sort requires.
bool goesBefore(AlbumTab tab, int direction, const SortKey& a, const SortKey& b) {
    if (tab == AlbumTab::race) {
        if (const int tribe = compareIn(direction, a.tribe, b.tribe)) return tribe < 0;
    }
    if (const int mana = compareIn(direction, a.mana, b.mana)) return mana < 0;
    return a.longName < b.longName;
}

// Makes both keys anew for each comparison; the screen's own sort uses the keys stored in its
// entries instead.
bool goesBefore(AlbumTab tab, int direction, const Value& a, const Value& b) {
    return goesBefore(tab, direction, sortKeyOfCard(a), sortKeyOfCard(b));
}

// Each tab has its own setting, so switching tabs does not disturb the other one's direction.
const char* sortKeyOf(AlbumTab tab) { return tab == AlbumTab::rarity ? "album.raritySort" : "album.raceSort"; }

int storedDirection(AlbumTab tab) {
    const Value stored = qvlib::settings::SettingsManager::getInstance().getValue(sortKeyOf(tab), 1);
    // Anything but the number -1 reads as 1, so callers need to handle only these two values.
    return stored.is_number() && stored.get<double>() == -1 ? -1 : 1;
}

std::shared_ptr<AlbumScreen> AlbumScreen::create() {
    auto screen = std::make_shared<AlbumScreen>();
    screen->build();
    return screen;
}

void AlbumScreen::build() {
    lifetime_.bindTo(*this);
    const auto& view = getView();
    WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "default.center"}, {"img", backgroundImage}};
    if (const auto image = factory::uifactory2::createImage(background)) image->xScale = image->yScale = 1.25;
    const auto listContainer = components::card_parts::container(view, "album.listContainer");
    const auto main = components::card_parts::container(view, "album.mainContainer");
    const auto tabBackground = components::card_parts::container(main, "shop.topbg",
                                                                 std::string(tabBackgroundImage));
    const auto edge = components::card_parts::container(
        main, "shop.topbgorna", std::string(tabEdgeImage));
    // Stretches the edge picture to the width of the tab background: 320 over a picture 64 wide
    // gives a scale of 5. The width check avoids a division by zero.
    if (const auto image = edge ? edge->renderer.get("img") : nullptr; image && tabBackground && image->width() > 0)
        image->xScale = tabBackground->contentWidth() / image->width();

    // Must exist before the listing is queued below and before any cell loads its picture.
    threads_ = qvlib::utils::ThreadManager::create();

    auto& hud = game::HudManager::getInstance();
    const auto [cellWidth, cellHeight] = components::card_parts::layoutSize(CompCardAlbum::imageLayout);
    // The grid knows only views and entry numbers. The two callbacks translate them into card
    // items and records, and the margin takes the bars' height off the screen height.
    grid_ = AlbumGrid::create({.layout = "album.listContainer",
                               .parent = listContainer,
                               .columns = 3,
                               .cellWidth = cellWidth,
                               .cellHeight = cellHeight,
                               .spacing = gridSpacing,
                               .margin = hud.getMenuBarHeight() + hud.getStatusBarHeight() + 12},
                              {.build = [this](const platform::display::GroupPtr& parent) { return buildCell(parent); },
                               .show = [this](const platform::display::ObjectPtr& view, std::size_t entry) {
                                   showEntry(view, entry);
                               }});
    // Without an edge picture the list starts from the middle of the screen height.
    placeList(edge ? edge->contentBounds().yMax : platform::display::Stage::contentHeight / 2);

    buildTab(main, AlbumTab::rarity, "album.rarityButton", _T("Rarity"), "scene_shop_boosterpack_tab");
    buildTab(main, AlbumTab::race, "album.racesButton", _T("Tribes"), "scene_album_races_tab");

    // Set directly and not through tabPressed, which would take a press on the active tab as a
    // wish to reverse its order.
    active_ = AlbumTab::rarity;
    if (const auto button = tabButton(AlbumTab::rarity)) {
        button->highLightOn();
        button->toFront();
    }

    // One listener serves all cells; buildCell attaches it to each, and the sender tells them
    // apart.
    itemListener_.setHandler("albumCardClickedHandler",
                             [this](qvlib::EventDispatcher& sender, const Value&) { cardClicked(sender); });
    userListener_.setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) {
        for (const auto& cell : cells_) cell.item->update();
    });
    // The model's templates as they stand now: a content update meanwhile replaces the map, not them.
    std::vector<server::Record> templates;
    templates.reserve(server::MetadataManager::getInstance().getAllCardTemplates().size());
    for (const auto& [id, cardTemplate] : server::MetadataManager::getInstance().getAllCardTemplates())
        if (cardTemplate) templates.push_back(cardTemplate);
    threads_->addCoroutine(std::make_shared<qvlib::utils::Coroutine>(listCards(std::move(templates))));
    // Taking the screen off the display thus also stops its coroutines and removes its cells.
    addRemovalHook([this] { destroy(); });
}

// Every card of the game in its first stage, in the order of its template id, `templatesAStep`
// templates a step; then the grid shows them in the active tab's order. A card's record, as a
// player who does not own it sees it, is made when it is first shown.
qvlib::utils::Coroutine AlbumScreen::listCards(std::vector<server::Record> templates) {
    // Collected in a local list and moved over at the end, so between steps entries_ is still
    // empty and a tab press has nothing half-listed to sort.
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // With 50 templates a step it would pause before indexes 50 and 100, but not before 0. The
        // templates are a parameter by value, so they live on in the coroutine across the pauses.
        if (i > 0 && i % templatesAStep == 0) co_yield {};
        const server::Record& cardTemplate = templates[i];
        const Value& stage = qvlib::member(*cardTemplate, "evolutionLevel");
        // Templates of other stages, or with no readable stage, are passed over.
        if (!stage.is_string() || stage.get_ref<const std::string&>() != "ES1") continue;
        entries.push_back({.templateId = templateIdText(qvlib::member(*cardTemplate, "id")),
                           .cardTemplate = cardTemplate,
                           .key = sortKeyOfCard(*cardTemplate),
                           .card = nullptr});
    }
    if (entries.empty()) logger().info("The game data holds no first-stage card templates: the album is empty");
    entries_ = std::move(entries);
    listed_ = true;
    showInOrder();
}

// The order of steps matters: sorting moves the entries, so the cells' old indexes no longer fit
// and are dropped, and only then does the reset hand out new ones through showEntry. Cells that
// stay spare have no entry until they are used.
void AlbumScreen::showInOrder() {
    sortCards(active_);
    for (auto& cell : cells_) cell.entry.reset();
    if (grid_) grid_->reset(entries_.size());
}

// Centres the grid on the screen, its top a little below `top` (content coordinates).
void AlbumScreen::placeList(double top) {
    const auto view = grid_ ? grid_->getViewObject() : nullptr;
    const auto* parent = view ? view->parent() : nullptr;
    if (!parent) return;
    // The 3 columns and 2 gaps must match the column count given to the grid. Cells 90 wide with
    // spacing 10 make 290, which on a width of 320 leaves 15 on the left.
    const double gridWidth = 3 * components::card_parts::layoutSize(CompCardAlbum::imageLayout).width + 2 * gridSpacing;
    // The target is in content coordinates while x and y count from the parent, hence the
    // conversion.
    const auto place = parent->contentToLocal({(platform::display::Stage::contentWidth - gridWidth) / 2, top + gridSpacing});
    view->x = place.x;
    view->y = place.y;
}

void AlbumScreen::buildTab(const platform::display::GroupPtr& parent, AlbumTab tab, const char* layout,
                           const std::string& text, const char* eventId) {
    auto options = std::make_shared<WidgetOptions>();
    options->parent = parent;
    options->renderer = &renderer::imagesheetbuttonrenderer;
    options->data = {{"layout", layout},
                     {"img", tabIdleImage},
                     {"centerImgOverlayActive", tabActiveImage},
                     {"scale", 0.98},
                     {"style", "defaultCenterBoldSmall"},
                     {"fontSize", 14},
                     {"txtyoffset", 2},
                     {"maxWidth", 70},
                     {"txt", text},
                     {"eventid", eventId},
                     {"beganSound", "ui_button_switch"}};
    options->cb = lifetime_.guard([this, tab](WidgetOptions&) { tabPressed(tab); });
    const auto button = pellux::widgets::Buttons::getInstance().createBtn(options);
    // A tab that could not be made leaves its slot empty, which is why users of tabButton and
    // tabArrow check for null.
    if (!button) return;
    tabs_[index(tab)].button = button;
    const auto arrow = components::card_parts::container(button, "default.center", std::string(arrowImage));
    if (!arrow) return;
    tabs_[index(tab)].arrow = arrow;
    // The text gives half the arrow's width to the left; the arrow stands 10 points right of it.
    const double arrowWidth = arrow->contentWidth();
    // For a centred label 60 wide at x 0 and an arrow 12 wide, the label moves to -6 and the arrow
    // to -6 + 30 + 10 = 34.
    if (const auto label = button->renderer.get("txt")) {
        label->x -= arrowWidth / 2;
        // The shadow is a part of its own and has to follow the label, 1 point to its right.
        if (const auto shadow = button->renderer.get("txt2")) shadow->x = label->x + 1;
        arrow->x = label->x + label->contentWidth() / 2 + 10;
        arrow->y = label->y;
    }
    turnArrow(tab);
}

void AlbumScreen::turnArrow(AlbumTab tab) {
    // The arrow is drawn from the stored setting, so it must be turned after the setting is
    // written.
    if (const auto arrow = tabArrow(tab)) arrow->rotation = storedDirection(tab) == 1 ? 0 : 180;
}

void AlbumScreen::sortCards(AlbumTab tab) {
    const int direction = storedDirection(tab);
    // Cards with equal keys keep the order they had before, which for the first sort is the order
    // of the listing.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [tab, direction](const Entry& a, const Entry& b) { return goesBefore(tab, direction, a.key, b.key); });
}

std::vector<std::string> AlbumScreen::order() const {
    std::vector<std::string> ids;
    ids.reserve(entries_.size());
    for (const auto& entry : entries_) ids.push_back(entry.templateId);
    return ids;
}

platform::display::ObjectPtr AlbumScreen::buildCell(const platform::display::GroupPtr& parent) {
    const auto item = CompCardAlbum::create({.parent = parent, .yieldAllowed = true});
    // No cell returned means the grid marks the entry as missing and asks again on a later frame.
    if (!item) return nullptr;
    // Cells are built only once the grid is entered, after the loop in enter has passed over the
    // existing ones, so a new cell has to be entered here.
    item->enter();
    item->addEventListener("albumCardClicked", itemListener_);
    cells_.push_back({.item = item, .entry = std::nullopt, .loading = nullptr});
    // The grid keeps only the view object; the item stays in cells_, where showEntry finds it
    // again by that view.
    return item->getViewObject();
}

void AlbumScreen::showEntry(const platform::display::ObjectPtr& view, std::size_t entry) {
    const auto cell = std::find_if(cells_.begin(), cells_.end(), [&view](const Cell& c) { return c.item->getViewObject() == view; });
    if (cell == cells_.end() || entry >= entries_.size()) return;
    // A card fades in the first time it shows; scrolled back to, it shows at once.
    const bool firstTime = !entries_[entry].card;
    cell->entry = entry;
    loadCard(*cell, firstTime);
}

// The result points into cells_ and must not be kept while cells are added or cleared.
AlbumScreen::Cell* AlbumScreen::cellOf(const CompCardAlbum* item) {
    const auto cell = std::find_if(cells_.begin(), cells_.end(), [item](const Cell& c) { return c.item.get() == item; });
    return cell == cells_.end() ? nullptr : &*cell;
}

// The cell's picture for its entry; a load still running for the cell's former entry stops.
void AlbumScreen::loadCard(Cell& cell, bool animate) {
    if (!cell.entry) return;
    Entry& entry = entries_[*cell.entry];
    // The record is made once and stays with the entry, so later showings and the viewer use the
    // same one.
    if (!entry.card) entry.card = game::CardManager::getInstance().createEnemyCard({{"card_template_id", qvlib::member(*entry.cardTemplate, "id")}});
    if (!entry.card) return;
    // Otherwise the older load could finish after the new one and put the former card's picture in
    // the cell.
    if (cell.loading) threads_->abortCoroutine(cell.loading);
    cell.loading = std::make_shared<qvlib::utils::Coroutine>(cell.item->setCardData(*entry.card, animate));
    threads_->addCoroutine(cell.loading);
}

// A press on the active tab reverses its direction; a press on the other tab switches to it and
// leaves its stored direction as it was. Either way the list starts again from the top.
void AlbumScreen::tabPressed(AlbumTab tab) {
    const bool wasActive = tab == active_;
    if (wasActive) {
        auto& settings = qvlib::settings::SettingsManager::getInstance();
        settings.setValue(sortKeyOf(tab), storedDirection(tab) == -1 ? 1 : -1);
        turnArrow(tab);
    }
    if (!wasActive) {
        active_ = tab;
        if (const auto button = tabButton(tab)) {
            button->highLightOn();
            button->toFront();
        }
        if (const auto other = tabButton(tab == AlbumTab::rarity ? AlbumTab::race : AlbumTab::rarity)) other->highLightOff();
    }
    // While the cards are still being listed, they come in the tab's order once they are.
    if (listed_) showInOrder();
}

// Gives null for a card that has no cell at present, even though it is in the list.
std::shared_ptr<CompCardAlbum> AlbumScreen::itemFor(const std::string& templateId) const {
    for (const auto& cell : cells_)
        if (cell.entry && entries_[*cell.entry].templateId == templateId) return cell.item;
    return nullptr;
}

std::vector<std::shared_ptr<CompCardAlbum>> AlbumScreen::builtItems() const {
    std::vector<std::shared_ptr<CompCardAlbum>> items;
    for (const auto& cell : cells_) items.push_back(cell.item);
    return items;
}

void AlbumScreen::cardClicked(qvlib::EventDispatcher& sender) {
    // A sender of another type casts to null, which matches no cell because buildCell stores only
    // items that exist.
    const Cell* cell = cellOf(dynamic_cast<CompCardAlbum*>(&sender));
    // The cell's entry, not the record its picture last took: a recycled cell may still be loading.
    if (!cell || !cell->entry || !entries_[*cell->entry].card) return;
    // Copied as a number because the closing callback runs later, when this cell may show another
    // entry.
    const std::size_t entry = *cell->entry;
    const Value& record = *entries_[entry].card;
    // At most one viewer is open, so the former one goes before a new one is made.
    removeViewer();
    components::FullCardParams params;
    params.options.onlyZoomButton = true;
    params.options.cardKnown = game::UserManager::getInstance().knowsCard(qvlib::member(record, "card_template_id"));
    params.options.showXpBarInBorder = false;
    params.options.showEvolutionLevelInBorder = false;
    // It grows out of the thumbnail and shrinks back into it; the thumbnail then takes its record again.
    viewer_ = components::createFullCardWithDefaultScaleBehaviour(
        params, std::make_shared<Value>(record), components::ViewerAnchor(cell->item->getViewObject()),
        lifetime_.guard([this, entry] {
            // Looks for the cells by entry and not by the one clicked; if the entry has no cell by
            // now, nothing is reloaded.
            removeViewer();
            for (auto& shown : cells_)
                if (shown.entry == entry) loadCard(shown, false);
        }));
}

void AlbumScreen::removeViewer() {
    // The viewer is held weakly, so one that has already gone only needs its pointer reset.
    if (const auto shown = viewer_.lock())
        if (const auto view = shown->getViewObject()) view->removeSelf();
    viewer_.reset();
}

void AlbumScreen::enter() {
    auto& back = common::BackButtonManager::getInstance();
    back.clear();
    // Exactly one function is pushed per enter, and exit pops it again.
    back.pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.setHighlightButton({"album"});
    hud.unlockHud();
    hud.updateBackBtn();
    // Comes before the grid's enter, which may build further cells that buildCell enters itself.
    for (const auto& cell : cells_) cell.item->enter();
    if (grid_) grid_->enter();
    threads_->enter();
    // User data reaches the cells only between enter and exit; exit ends the subscription.
    userListener_.subscribeTo(game::UserManager::getInstance(), "userDataUpdated");
    common::NavControllerV3::getInstance().allowOverlays();
    entered_ = true;
}

void AlbumScreen::refresh() { game::HudManager::getInstance().setHighlightButton({"album"}); }

void AlbumScreen::exit() {
    // Guards against a second exit, or one without an enter, which would pop a back function this
    // screen did not push.
    if (!entered_) return;
    entered_ = false;
    removeViewer();
    if (grid_) grid_->exit();
    for (const auto& cell : cells_) cell.item->exit();
    threads_->exit();
    userListener_.unsubscribeFrom(game::UserManager::getInstance());
    common::BackButtonManager::getInstance().popFn();
}

// Stops the coroutines first, since they work on the items, then lets the grid remove the cell
// views, and drops the items last. The null checks cover a screen whose grid could not be made.
void AlbumScreen::destroy() {
    removeViewer();
    if (threads_) threads_->destroy();
    if (grid_) grid_->destroy();
    cells_.clear();
}

void registerScreen() {
    auto& registry = common::ScreenRegistry::getInstance();
    registry.add(AlbumScreen::path, [](const Value&, const common::ScreenCallbacks&) { return AlbumScreen::create(); });
    // Lists the pictures that build and buildTab use; one added there belongs here too.
    registry.setPictures(AlbumScreen::path, {AlbumScreen::backgroundImage, AlbumScreen::tabBackgroundImage, AlbumScreen::tabEdgeImage,
                                             AlbumScreen::tabIdleImage, AlbumScreen::tabActiveImage, AlbumScreen::arrowImage});
}

}  // namespace ui::screens::album
