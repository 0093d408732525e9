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

double manaOf(const Value& card) { return qvlib::numberField(card, "manaCost").value_or(0); }
std::string longNameOf(const Value& card) { return qvlib::stringField(card, "longName"); }
std::string templateIdOf(const Value& card) {
    const Value& id = qvlib::member(card, "card_template_id");
    if (id.is_string()) return id.get<std::string>();
    return id.is_null() ? "" : id.dump();
}

// -1, 0 or 1 as `a` lies before, with or after `b` in the direction.
int compareIn(int direction, double a, double b) {
    if (a == b) return 0;
    return (a < b) == (direction >= 0) ? -1 : 1;
}

}  // namespace

int tribeRank(const Value& card) {
    static const char* const tribes[] = {"Neutral", "Zwerge", "Elfen", "Orks", "Untote"};
    const std::string race = qvlib::stringField(card, "race");
    for (int rank = 1; rank <= 5; ++rank)
        if (race == tribes[rank - 1]) return rank;
    return 6;
}

bool goesBefore(AlbumTab tab, int direction, const Value& a, const Value& b) {
    if (tab == AlbumTab::race) {
        if (const int tribe = compareIn(direction, tribeRank(a), tribeRank(b))) return tribe < 0;
    }
    if (const int mana = compareIn(direction, manaOf(a), manaOf(b))) return mana < 0;
    return longNameOf(a) < longNameOf(b);
}

const char* sortKeyOf(AlbumTab tab) { return tab == AlbumTab::rarity ? "album.raritySort" : "album.raceSort"; }

int storedDirection(AlbumTab tab) {
    const Value stored = qvlib::settings::SettingsManager::getInstance().getValue(sortKeyOf(tab), 1);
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
    background.data = {{"layout", "default.center"}, {"img", "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg"}};
    if (const auto image = factory::uifactory2::createImage(background)) image->xScale = image->yScale = 1.25;
    const auto listContainer = components::card_parts::container(view, "album.listContainer");
    const auto main = components::card_parts::container(view, "album.mainContainer");
    const auto tabBackground = components::card_parts::container(main, "shop.topbg",
                                                                 std::string("assets/gfx/nosheet_backgrounds/tab_background.jpg"));
    const auto edge = components::card_parts::container(
        main, "shop.topbgorna", std::string("assets/gfx/hud/popupframe/largeframe/hud_nineframe02.png"));
    if (const auto image = edge ? edge->renderer.get("img") : nullptr; image && tabBackground && image->width() > 0)
        image->xScale = tabBackground->contentWidth() / image->width();

    // Every card of the game in its first stage, as a player who does not own it sees it.
    for (const auto& [id, cardTemplate] : server::MetadataManager::getInstance().getAllCardTemplates()) {
        if (!cardTemplate || qvlib::stringField(*cardTemplate, "evolutionLevel") != "ES1") continue;
        if (auto card = game::CardManager::getInstance().createEnemyCard({{"card_template_id", (*cardTemplate)["id"]}}))
            cards_.push_back(std::move(card));
    }
    if (cards_.empty()) logger().info("The game data holds no first-stage card templates: the album is empty");

    threads_ = qvlib::utils::ThreadManager::create();

    auto& hud = game::HudManager::getInstance();
    list_ = components::CompScrollList::create({.layout = "album.listContainer",
                                                .parent = listContainer,
                                                .itemsPerRow = 3,
                                                .margin = hud.getMenuBarHeight() + hud.getStatusBarHeight() + 12,
                                                .xSpacing = gridSpacing,
                                                .ySpacing = gridSpacing});
    placeList(edge ? edge->contentBounds().yMax : platform::display::Stage::contentHeight / 2);

    buildTab(main, AlbumTab::rarity, "album.rarityButton", _T("Rarity"), "scene_shop_boosterpack_tab");
    buildTab(main, AlbumTab::race, "album.racesButton", _T("Tribes"), "scene_album_races_tab");

    sortCards(AlbumTab::rarity);
    active_ = AlbumTab::rarity;
    if (const auto button = tabButton(AlbumTab::rarity)) {
        button->highLightOn();
        button->toFront();
    }

    itemListener_.setHandler("albumCardClickedHandler",
                             [this](qvlib::EventDispatcher& sender, const Value&) { cardClicked(sender); });
    for (const auto& card : cards_) {
        const std::string id = templateIdOf(*card);
        const auto item = CompCardAlbum::create({.parent = list_ ? list_->getViewObject() : view, .yieldAllowed = true});
        if (!item || items_.count(id)) continue;
        item->enter();
        item->addEventListener("albumCardClicked", itemListener_);
        items_[id] = item;
        auto entry = std::make_shared<components::CompScrollList::Item>();
        entry->view = item->getViewObject();
        entry->changeVisibility = lifetime_.guard([this, id](bool visible) { visibilityChanged(id, visible); });
        entry->enter = [weak = std::weak_ptr<CompCardAlbum>(item)] {
            if (const auto alive = weak.lock()) alive->enter();
        };
        entry->exit = [weak = std::weak_ptr<CompCardAlbum>(item)] {
            if (const auto alive = weak.lock()) alive->exit();
        };
        listItems_[id] = entry;
    }
    fillList();

    userListener_.setHandler("userDataUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) {
        for (const auto& [id, item] : items_) item->update();
    });
    addRemovalHook([this] { destroy(); });
}

// Centres the grid on the screen, its top a little below `top` (content coordinates).
void AlbumScreen::placeList(double top) {
    const auto view = list_ ? list_->getViewObject() : nullptr;
    const auto* parent = view ? view->parent() : nullptr;
    if (!parent) return;
    const double gridWidth = 3 * components::card_parts::layoutSize(CompCardAlbum::imageLayout).width + 2 * gridSpacing;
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
                     {"img", "assets/gfx/hud/commons/hud_headeridle01.png"},
                     {"centerImgOverlayActive", "assets/gfx/hud/commons/hud_headeractive01.png"},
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
    if (!button) return;
    tabs_[index(tab)].button = button;
    const auto arrow = components::card_parts::container(button, "default.center", std::string(arrowImage));
    if (!arrow) return;
    tabs_[index(tab)].arrow = arrow;
    // The text gives half the arrow's width to the left; the arrow stands 10 points right of it.
    const double arrowWidth = arrow->contentWidth();
    if (const auto label = button->renderer.get("txt")) {
        label->x -= arrowWidth / 2;
        if (const auto shadow = button->renderer.get("txt2")) shadow->x = label->x + 1;
        arrow->x = label->x + label->contentWidth() / 2 + 10;
        arrow->y = label->y;
    }
    turnArrow(tab);
}

void AlbumScreen::turnArrow(AlbumTab tab) {
    if (const auto arrow = tabArrow(tab)) arrow->rotation = storedDirection(tab) == 1 ? 0 : 180;
}

void AlbumScreen::sortCards(AlbumTab tab) {
    const int direction = storedDirection(tab);
    std::stable_sort(cards_.begin(), cards_.end(),
                     [tab, direction](const game::CardPtr& a, const game::CardPtr& b) { return goesBefore(tab, direction, *a, *b); });
}

void AlbumScreen::fillList() {
    if (!list_) return;
    for (const auto& card : cards_) {
        if (const auto it = listItems_.find(templateIdOf(*card)); it != listItems_.end()) list_->addItem(it->second);
    }
}

void AlbumScreen::tabPressed(AlbumTab tab) {
    const bool wasActive = tab == active_;
    if (wasActive) {
        auto& settings = qvlib::settings::SettingsManager::getInstance();
        settings.setValue(sortKeyOf(tab), storedDirection(tab) == -1 ? 1 : -1);
        turnArrow(tab);
    }
    sortCards(tab);
    if (list_) {
        for (const auto& item : list_->getItems())
            if (item->exit) item->exit();
        list_->destroyReferencesOnItems();
    }
    fillList();
    if (!wasActive) {
        active_ = tab;
        if (const auto button = tabButton(tab)) {
            button->highLightOn();
            button->toFront();
        }
        if (const auto other = tabButton(tab == AlbumTab::rarity ? AlbumTab::race : AlbumTab::rarity)) other->highLightOff();
    }
}

std::shared_ptr<CompCardAlbum> AlbumScreen::itemFor(const std::string& templateId) const {
    const auto it = items_.find(templateId);
    return it == items_.end() ? nullptr : it->second;
}

void AlbumScreen::visibilityChanged(const std::string& templateId, bool visible) {
    const auto item = itemFor(templateId);
    const auto view = item ? item->getViewObject() : nullptr;
    if (!view) return;
    view->isVisible = visible;
    if (visible && requested_.insert(templateId).second) loadCard(templateId, true);
}

void AlbumScreen::loadCard(const std::string& templateId, bool animate) {
    const auto item = itemFor(templateId);
    const auto record = std::find_if(cards_.begin(), cards_.end(),
                                     [&templateId](const game::CardPtr& card) { return templateIdOf(*card) == templateId; });
    if (!item || record == cards_.end()) return;
    threads_->addCoroutine(std::make_shared<qvlib::utils::Coroutine>(item->setCardData(**record, animate)));
}

void AlbumScreen::cardClicked(qvlib::EventDispatcher& sender) {
    auto* clicked = dynamic_cast<CompCardAlbum*>(&sender);
    if (!clicked) return;
    const std::string id = templateIdOf(clicked->getCardData());
    const auto item = itemFor(id);
    if (!item) return;
    removeViewer();
    components::FullCardParams params;
    params.options.onlyZoomButton = true;
    params.options.cardKnown = game::UserManager::getInstance().knowsCard(qvlib::member(item->getCardData(), "card_template_id"));
    params.options.showXpBarInBorder = false;
    params.options.showEvolutionLevelInBorder = false;
    // It grows out of the thumbnail and shrinks back into it; the thumbnail then takes its record again.
    viewer_ = components::createFullCardWithDefaultScaleBehaviour(
        params, std::make_shared<Value>(item->getCardData()), components::ViewerAnchor(item->getViewObject()),
        lifetime_.guard([this, id] {
            removeViewer();
            loadCard(id, false);
        }));
}

void AlbumScreen::removeViewer() {
    if (const auto shown = viewer_.lock())
        if (const auto view = shown->getViewObject()) view->removeSelf();
    viewer_.reset();
}

void AlbumScreen::enter() {
    auto& back = common::BackButtonManager::getInstance();
    back.clear();
    back.pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.setHighlightButton({"album"});
    hud.unlockHud();
    hud.updateBackBtn();
    if (list_) list_->enter();
    threads_->enter();
    userListener_.subscribeTo(game::UserManager::getInstance(), "userDataUpdated");
    common::NavControllerV3::getInstance().allowOverlays();
    entered_ = true;
}

void AlbumScreen::refresh() { game::HudManager::getInstance().setHighlightButton({"album"}); }

void AlbumScreen::exit() {
    if (!entered_) return;
    entered_ = false;
    removeViewer();
    if (list_) list_->exit();
    threads_->exit();
    userListener_.unsubscribeFrom(game::UserManager::getInstance());
    common::BackButtonManager::getInstance().popFn();
}

void AlbumScreen::destroy() {
    removeViewer();
    if (threads_) threads_->destroy();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(AlbumScreen::path, [](const Value&, const common::ScreenCallbacks&) {
        return AlbumScreen::create();
    });
}

}  // namespace ui::screens::album
