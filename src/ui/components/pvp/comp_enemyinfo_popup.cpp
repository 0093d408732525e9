/*
 * Builds and runs a modal popup with another player's profile. `create` puts a frame around an
 * empty container, fills the container and hands the popup to the frame's view, which owns it; the
 * popup itself keeps only weak references to its widgets. From then on data flows one way:
 * `update` merges what it is given into `stored_`, binds the callbacks, and `refresh` writes
 * `stored_` to the widgets. `enter` takes effect once, and `exit` only after it. Button handlers
 * hold a weak pointer to the popup, so a late tap finds nothing to call.
 */
#include "ui/components/pvp/comp_enemyinfo_popup.h"

#include "factory/uifactory2.h"
#include "game/cardmanager.h"
#include "game/facebookmanager.h"
#include "game/gameevents.h"
#include "game/gamefeaturemanager.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "util/util.h"

namespace ui::components::pvp {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

const std::string iron = "assets/gfx/hud/popupframe/edgy/ironframe_0";
const std::string white = "assets/gfx/hud/popupframe/smallframe/small_white_";
constexpr const char* pictureLayout = "compEnemyInfoPopup.playerProfilePicture";
constexpr double pictureSide = 43;
constexpr double profilePictureSide = 100;

std::string bold() { return pellux::common::Fonts::getInstance().getBoldFont(); }
// A name missing from the palette gives a null value, not an error.
Value colour(const char* name) { return pellux::common::Styles::getInstance().colors().value(name, Value()); }
// Drops the fraction and adds no digit grouping: 12500.9 becomes "12500".
std::string count(double value) { return std::to_string(static_cast<long long>(value)); }
// A price that is absent or not a number is shown as "0".
std::string priceText(const Value& price) { return price.is_number() ? count(price.get<double>()) : "0"; }

// A sliced frame of eight pieces named by number: corners 1, 3, 5, 7 from the top left clockwise,
// edges 2 (top), 4 (right), 6 (bottom), 8 (left).
Value pieces(const std::string& stem, const std::string& suffix) {
    // The stem already ends in the leading zero, so `iron` with ".png" gives "ironframe_02.png"
    // for the top edge; n has to stay a single digit.
    const auto at = [&](int n) { return stem + std::to_string(n) + suffix; };
    return {{"border", {{"horiTop", at(2)}, {"vertiRight", at(4)}, {"horiBottom", at(6)}, {"vertiLeft", at(8)}}},
            {"corner", {{"topLeft", at(1)}, {"topRight", at(3)}, {"bottomRight", at(5)}, {"bottomLeft", at(7)}}}};
}

// `layout` is the key below "compEnemyInfoPopup.". It and the bold font are written after the
// caller's data, so they replace any such entries in it.
WidgetPtr label(const WidgetPtr& parent, const char* layout, Value data) {
    WidgetOptions options;
    options.parent = parent;
    options.data = std::move(data);
    options.data["layout"] = std::string("compEnemyInfoPopup.") + layout;
    options.data["font"] = bold();
    return factory::uifactory2::createLabel(options);
}

// Sends only the text, leaving the label's other settings to the widget. The labels are held
// weakly, so one that is gone arrives here as null and is skipped.
void setText(const WidgetPtr& shown, const std::string& text) {
    if (!shown) return;
    WidgetOptions call;
    call.data = {{"txt", text}};
    shown->update(call);
}

// Each bound is merged on its own: a stored range of 40 current, 0 min and 100 max that is given
// only a current of 55 becomes 55, 0, 100.
void mergeRange(small::CompBigStats::Range& stored, const std::optional<small::CompBigStats::Range>& given) {
    if (!given) return;
    if (given->current) stored.current = given->current;
    if (given->min) stored.min = given->min;
    if (given->max) stored.max = given->max;
}

}  // namespace

// The popup is held by the local `made` until the frame's view exists and can own it. Either early
// return therefore frees the half-built popup and gives the caller nullptr.
std::shared_ptr<CompEnemyinfoPopup> CompEnemyinfoPopup::create(const Create& create) {
    auto made = std::make_shared<CompEnemyinfoPopup>();
    auto holder = std::make_shared<WidgetOptions>();
    holder->data = {{"layout", {{"x", 0}, {"y", 0}, {"alignment", "center"}}}};
    const auto content = pellux::widgets::createContainer(holder);
    if (!content) return nullptr;
    made->content_ = content;

    popups::CompDynamicDefaultPopup::Options options;
    options.header = false;
    options.content = content;
    options.showCloseXBtn = true;
    options.borderOffset = 0;
    options.headerBorderOffset = 0;
    options.paddingContent = {.top = 8, .bottom = 10, .left = 10, .right = 10};
    const auto frame = popups::CompDynamicDefaultPopup::create({.layout = create.layout, .parent = create.parent, .options = options});
    if (!frame || !frame->getViewObject()) return nullptr;
    made->frame_ = frame;
    made->buildContent(content, create);
    // The frame was created around an empty container, so it gets the content once more now that
    // it is filled.
    frame->update({.content = content});
    const auto view = frame->getViewObject();
    const auto handle = view->own(std::move(made));
    // Has to be set before the first `update`: `apply` copies `self_` into the button handlers,
    // and an empty one would leave those buttons without effect.
    handle->self_ = handle;
    util::destroyOnRemoval(*view, handle);
    handle->update(create.data, create.callbacks);
    return handle;
}

// Runs once, with placeholder texts and pictures that the first `refresh` replaces where data is
// known. Widgets are added from back to front, beginning with the inner border.
void CompEnemyinfoPopup::buildContent(const WidgetPtr& content, const Create& create) {
    WidgetOptions inner;
    inner.parent = content;
    inner.data = pieces(iron, ".png");
    inner.data.update({{"layout", "compEnemyInfoPopup.innerBorder"}, {"background", iron + "9.png"}, {"borderOffset", 20}});
    factory::uifactory2::createSlicedBorder(inner);

    // `pictureName_` already holds this name, but no picture exists yet, so `showPicture` does not
    // return early. The white frame is created after it and so lies above it.
    showPicture(defaultPicture);
    WidgetOptions border;
    border.parent = content;
    border.data = pieces(white, ".png");
    border.data["layout"] = "compEnemyInfoPopup.playerProfilePictureBorder";
    pictureFrame_ = factory::uifactory2::createSlicedBorder(border);

    nameLabel_ = label(content, "playerNameLbl",
                       {{"fontSize", 15}, {"txtColor", colour("playerGold")}, {"txtAlignHorizontal", "left"}, {"txt", ""}});

    WidgetOptions card;
    card.parent = content;
    card.data = {{"layout", "compEnemyInfoPopup.playerCard"}, {"borderImg", questionThumb}, {"fillImg", ""},
                 {"pressedScale", 1}, {"transitionDisabled", true}};
    cardButton_ = factory::uifactory2::createDefaultButton(card).get<widgets::DefaultButton>();

    stats_ = small::CompBigStats::create({.layout = "compEnemyInfoPopup.playerStats", .parent = content});

    label(content, "questLbl", {{"txt", _T("Quests")}, {"txtAlignHorizontal", "right"}, {"fitText", true}});
    label(content, "fightsLbl", {{"txt", _T("Fights Won")}, {"txtAlignHorizontal", "right"}, {"fitText", true}});
    questValue_ = label(content, "playerQuestAmountLbl", {{"txt", "0"}, {"txtAlignHorizontal", "right"}});
    fightValue_ = label(content, "playerWonFightsLbl", {{"txt", "0"}, {"txtAlignHorizontal", "right"}});

    // Needs both the caller's wish and the unlocked feature. The price is read here only; later
    // updates leave it as it is. Without the button `rerollButton_` stays empty, which `apply`
    // checks.
    if (create.showNextEnemyBtn && game::GameFeatureManager::getInstance().isGameFeatureUnlocked("pvp_new_enemy")) {
        WidgetOptions reroll;
        reroll.parent = content;
        reroll.data = {{"layout", "compEnemyInfoPopup.nextEnemyBtn"},
                       {"borderImg", "assets/gfx/hud/commons/hud_quadbutton_02_frame.png"},
                       {"fillImg", "assets/gfx/hud/commons/hud_quadbutton_02_fill_shop.png"},
                       {"pressedScale", 0.95},
                       {"txt", priceText(server::MetadataManager::getInstance().getRematchCost())},
                       {"activeIcn", "assets/gfx/hud/icons/hud_gemicon01.png"}};
        rerollButton_ = factory::uifactory2::createDefaultButton(reroll).get<widgets::DefaultButton>();
        label(content, "rerollLabel",
              {{"txt", _T("Reroll opponent")}, {"style", "defaultCenterBold"}, {"fontSize", 12}, {"fitText", true}});
    }
    if (create.showFightBtn) {
        WidgetOptions fight;
        fight.parent = content;
        fight.data = {{"layout", "compEnemyInfoPopup.fightBtn"},
                      {"borderImg", "assets/gfx/hud/commons/button_default_frame.png"},
                      {"fillImg", "assets/gfx/hud/commons/button_default_fill.png"},
                      {"activeIcn", "assets/gfx/hud/menubar/icon_pvp_active.png"},
                      {"beganSound", "ui_button_circular"},
                      {"eventid", fightEventId}};
        fightButton_ = factory::uifactory2::createDefaultButton(fight).get<widgets::DefaultButton>();
    }
}

WidgetPtr CompEnemyinfoPopup::getViewObject() const {
    const auto shown = frame();
    return shown ? shown->getViewObject() : nullptr;
}

// Merging comes before `refresh`, which reads only `stored_`. Leaving out the callbacks keeps the
// ones bound earlier.
void CompEnemyinfoPopup::update(const Data& data, const Callbacks& callbacks) {
    merge(data);
    apply(callbacks);
    refresh();
}

// An update can replace a value but not take it back to absent: giving only `wonFights` = 7 leaves
// the name, level and picture as they were.
void CompEnemyinfoPopup::merge(const Data& data) {
    if (data.username) stored_.username = *data.username;
    if (data.fbId) stored_.fbId = data.fbId;
    if (data.cardTemplate) stored_.cardTemplate = *data.cardTemplate;
    if (data.finishedQuests) stored_.finishedQuests = *data.finishedQuests;
    if (data.wonFights) stored_.wonFights = *data.wonFights;
    if (data.level) stored_.level = *data.level;
    mergeRange(stored_.ranges.xp, data.xp);
    mergeRange(stored_.ranges.mana, data.mana);
    mergeRange(stored_.ranges.stamina, data.stamina);
    mergeRange(stored_.ranges.health, data.health);
}

// The buttons read the callbacks at the tap, so an answer may remove the popup.
void CompEnemyinfoPopup::apply(const Callbacks& callbacks) {
    const std::weak_ptr<CompEnemyinfoPopup> weak = self_;
    // The same callback serves the X and a tap beside the popup. It goes straight to the frame and
    // is not stored here, so an update without one leaves the frame's callback alone.
    if (const auto shown = frame(); shown && callbacks.closeCallback) {
        shown->update({.closeXBtnCallback = *callbacks.closeCallback, .clickCatcherCallback = *callbacks.closeCallback,
                       .resize = false});
    }
    // A callback for a button that was not built is dropped, not kept for later.
    if (const auto reroll = rerollButton(); reroll && callbacks.newEnemyBtnCallback) {
        rerollCallback_ = *callbacks.newEnemyBtnCallback;
        // The handler looks up `rerollCallback_` at the tap instead of capturing the function. The
        // weak pointer also avoids a cycle, since the view that holds the button owns the popup.
        reroll->setCallback([weak](WidgetOptions&) {
            if (const auto self = weak.lock()) call(self->rerollCallback_);
        });
    }
    if (const auto fight = fightButton(); fight && callbacks.fightBtnCallback) {
        fightCallback_ = *callbacks.fightBtnCallback;
        fight->setCallback([weak](WidgetOptions&) {
            if (const auto self = weak.lock()) call(self->fightCallback_);
        });
    }
    if (const auto card = cardButton())
        card->setCallback([weak](WidgetOptions&) {
            if (const auto self = weak.lock()) self->openCard();
        });
}

// Calls a copy, because the callback may call `update` and replace the stored function while it is
// still running. An empty function is skipped.
void CompEnemyinfoPopup::call(const std::function<void()>& callback) {
    if (const auto held = callback) held();
}

// Writes the whole stored state each time, so it can be repeated freely; `create` triggers it
// through `update`, and `enter` runs it again.
void CompEnemyinfoPopup::refresh() {
    setText(nameLabel_.lock(), stored_.username);
    if (!stored_.cardTemplate.is_null()) {
        const std::string thumb = game::CardManager::getThumbImageOfCard(stored_.cardTemplate);
        // A card without a thumbnail gets the question mark, so `cardImage_` names the picture in
        // use either way.
        cardImage_ = thumb.empty() ? questionThumb : thumb;
        if (const auto card = cardButton()) {
            WidgetOptions call;
            call.data = {{"borderImg", cardImage_}};
            card->update(call);
        }
    }
    // Without an id the current picture stays, at first the default one.
    if (stored_.fbId) showPicture(game::FacebookManager::getInstance().getProfilePictureRemoteAssetForId(*stored_.fbId));
    small::CompBigStats::Values values = stored_.ranges;
    // `mergeRange` fills only the four ranges; the level is stored apart from them and has to be
    // added to the copy.
    values.level = stored_.level;
    if (const auto panel = stats()) panel->update(values);
    setText(questValue_.lock(), count(stored_.finishedQuests));
    setText(fightValue_.lock(), count(stored_.wonFights));
}

// The picture sits where the default one sat, behind its white frame. A profile picture is a
// remote image of 100 × 100 pixels, scaled to the picture's box.
void CompEnemyinfoPopup::showPicture(const std::string& name) {
    const auto content = content_.lock();
    // The name alone is not enough to skip the work: if the picture is missing, for instance after
    // a failed load, the next `refresh` tries the same name again.
    if (!content || (name == pictureName_ && picture_.lock())) return;
    util::safeRemoveObject(picture_.lock());
    picture_.reset();
    pictureName_ = name;
    auto& remote = server::RemoteAssetManager::getInstance();
    if (name.rfind(server::RemoteAssetManager::getFbPrefix(), 0) == 0) {
        if (const auto image = remote.loadImage(name)) {
            content->insert(image);
            common::screenhelper::placeAt(*image, pictureLayout);
            // 43 / 100 scales both axes by 0.43.
            image->xScale = image->yScale = pictureSide / profilePictureSide;
            picture_ = image;
        }
    } else {
        WidgetOptions options;
        options.parent = content;
        options.data = {{"layout", pictureLayout}, {"img", name}};
        picture_ = factory::uifactory2::createImage(options);
    }
    // A new picture is added on top of its siblings and would cover the white frame. During the
    // first build there is no frame yet.
    if (const auto border = pictureFrame_.lock()) border->toFront();
}

// Opens the viewer inside the popup's own view. The card is created from the template's id alone,
// so a missing id ends here.
void CompEnemyinfoPopup::openCard() {
    const Value id = qvlib::member(stored_.cardTemplate, "id");
    if (id.is_null()) return;
    const auto card = game::CardManager::getInstance().createEnemyCard({{"card_template_id", id}});
    const auto view = std::dynamic_pointer_cast<platform::display::Group>(getViewObject());
    if (!card || !view) return;
    // Only now is the previous viewer closed: if the card could not be created, that viewer stays
    // open. Closing it first also keeps `viewer_` from losing track of it.
    removeViewer();
    FullCardParams params;
    params.options.parent = view;
    params.options.onlyZoomButton = true;
    viewer_ = createFullCardWithDefaultScaleBehaviour(params, card, nullptr, [weak = self_] {
        if (const auto self = weak.lock()) self->removeViewer();
    });
}

// May be called with no viewer open, or with one that has already gone.
void CompEnemyinfoPopup::removeViewer() {
    if (const auto open = viewer_.lock()) util::safeRemoveObject(open->getViewObject());
    viewer_.reset();
}

// `everEntered_` is never reset, so a popup that has been left cannot be entered again and
// `shownEvent` fires at most once.
void CompEnemyinfoPopup::enter() {
    if (everEntered_) return;
    everEntered_ = entered_ = true;
    if (const auto shown = frame()) shown->enter();
    if (const auto panel = stats()) panel->enter();
    refresh();
    game::GameEvents::getInstance().fire(shownEvent);
}

// Does nothing before `enter` or on a second call, so an explicit exit followed by `destroy` on
// removal leaves the frame and stats only once. The flag is cleared first, so a nested call
// returns at once.
void CompEnemyinfoPopup::exit() {
    if (!entered_) return;
    entered_ = false;
    removeViewer();
    if (const auto shown = frame()) shown->exit();
    if (const auto panel = stats()) panel->exit();
}

}  // namespace ui::components::pvp
