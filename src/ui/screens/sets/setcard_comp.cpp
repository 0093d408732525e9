/*
 * Builds one card place as a container with a card button, then keeps what it shows in step with
 * two stored values, the template id and the unlocked flag. update stores these and calls show,
 * which works out picture, lock and visibility from them and runs again when the current picture's
 * download ends. The reveal and the fullscreen viewer lie on top of that, with one of each tracked
 * at a time. Widgets are held weakly, so each method locks what it needs and copes when it is
 * gone.
 */
#include "ui/screens/sets/setcard_comp.h"

#include "factory/component_registry.h"
#include "game/cardmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/valuefields.h"
#include "ui/common/view_factory.h"
#include "ui/components/card_decoration.h"
#include "ui/screens/sets/set_detailed_def.h"
#include "ui/screens/sets/setcard_def.h"
#include "ui/widgets/defaultbutton.h"
#include "util/util.h"

namespace ui::screens::sets {

namespace {

using pellux::widgets::WidgetOptions;

// Repeats the button's 45 by 64 from setcardDef, so a change of one needs the other.
constexpr components::card_parts::Size cardSize{45, 64};

}  // namespace

// The view owns the item and the item points back only weakly, so the two do not keep each other
// alive. A null layout becomes "default.center"; when no container can be made the result is null.
std::shared_ptr<SetcardComp> SetcardComp::create(const Value& layout, const std::weak_ptr<platform::display::Group>& parent) {
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", layout.is_null() ? Value("default.center") : layout}};
    options->parent = parent;
    const auto view = pellux::widgets::Ui::createContainer(options);
    if (!view) return nullptr;
    const auto item = view->own(std::shared_ptr<SetcardComp>(new SetcardComp()));
    item->view_ = view;
    item->lifetime_.bindTo(*view);
    const auto built = common::ViewFactory::getInstance().createFromData(setcardDef(), view);
    if (const auto it = built.find("card"); it != built.end()) {
        item->card_ = it->second.getWidget();
        item->button_ = it->second.get<widgets::DefaultButton>();
        if (const auto button = item->button_.lock()) {
            // The callback holds a plain pointer to the item, hence the guard of the lifetime
            // bound to the view.
            button->setCallback(item->lifetime_.guard([self = item.get()](WidgetOptions&) { self->cardPressed(); }));
        }
    }
    // An empty place shows nothing until update brings a template.
    if (const auto card = item->card_.lock()) card->isVisible = false;
    util::destroyOnRemoval(*view, item);
    return item;
}

// A lock once made is kept and merely hidden, so its existence alone does not mean that it shows.
bool SetcardComp::isLockShown() const {
    const auto lock = lock_.lock();
    return lock && lock->isVisible;
}

// Fields left out keep their earlier values: {"unlocked": true} alone turns a locked card into its
// colour picture. An `unlocked` that is not a boolean is ignored.
void SetcardComp::update(const Value& params) {
    cancelAnimation();
    if (const Value& id = qvlib::member(params, "templateId"); !id.is_null()) templateId_ = id;
    if (const Value& unlocked = qvlib::member(params, "unlocked"); unlocked.is_boolean()) unlocked_ = unlocked.get<bool>();
    if (!templateId_.is_null()) show();
}

void SetcardComp::show() {
    const auto card = card_.lock();
    const auto view = view_.lock();
    if (!card || !view) return;
    const auto record = game::CardManager::getInstance().createEnemyCard({{"card_template_id", templateId_}});
    // Without a record the picture is looked up with an empty object.
    const Value& shownRecord = record ? *record : Value::object();
    const std::string picture = unlocked_ ? game::CardManager::getThumbImageOfCard(shownRecord)
                                          : game::CardManager::getThumbSwImageOfCard(shownRecord);
    if (const auto button = button_.lock()) {
        WidgetOptions call;
        call.data = {{"fillImg", picture}};
        button->update(call);
    }
    pictureName_ = picture;
    components::card_parts::fitInto(*card, cardSize);
    // A download's placeholder is smaller than the picture: the card is shown again once it is there.
    components::card_parts::whenDownloaded(picture, lifetime_.guard([this, picture] {
        // The place may show another card by now: if A was requested and B is shown since, A's
        // callback finds a different name and does nothing.
        if (picture == pictureName_) show();
    }));
    card->isVisible = true;
    shown_ = true;
    if (!unlocked_) {
        // Made for the first locked card and reused afterwards; it is made anew only if the widget
        // is gone.
        if (lock_.expired()) lock_ = components::card_parts::container(view, "default.center", lockImage);
        if (const auto lock = lock_.lock()) {
            lock->isVisible = true;
            lock->toFront();
        }
    } else if (const auto lock = lock_.lock()) {
        lock->isVisible = false;
    }
}

void SetcardComp::clear() {
    if (const auto lock = lock_.lock()) lock->isVisible = false;
    templateId_ = Value();
    shown_ = false;
    if (const auto card = card_.lock()) card->isVisible = false;
}

void SetcardComp::cardPressed() {
    // setTemplateId stores an id without showing it, so the id alone does not prove that a card is
    // visible.
    if (!tapsActive_ || !shown_ || templateId_.is_null()) return;
    removeViewer();
    components::FullCardParams params;
    params.options.onlyZoomButton = true;
    params.options.cardKnown = unlocked_;
    const auto record = game::CardManager::getInstance().createEnemyCard({{"card_template_id", templateId_}});
    // It grows out of the set's card and shrinks back into it, then goes.
    viewer_ = components::createFullCardWithDefaultScaleBehaviour(
        params, record, components::ViewerAnchor(card_.lock()), lifetime_.guard([this] { removeViewer(); }));
}

void SetcardComp::removeViewer() {
    if (const auto shown = viewer_.lock()) {
        if (const auto view = shown->getViewObject()) view->removeSelf();
    }
    viewer_.reset();
}

void SetcardComp::playUnlockAnimation(std::function<void()> onDone) {
    cancelAnimation();
    const auto view = view_.lock();
    const auto card = card_.lock();
    if (!view || !card) {
        // Reports completion even though nothing can be played, so a caller that chains reveals is
        // not left waiting.
        if (onDone) onDone();
        return;
    }
    view->toFront();
    qvlib::audio::AudioEngine::getInstance().playEffect("ui_card_shine");
    const auto player = components::CompAnimPlayer::create(
        {{"anim_src", util::getAnimationSrc(std::string(revealAnimation)).value_or(revealAnimation)}, {"speed", revealSpeed}},
        view.get());
    // Remembered before the start so that cancelAnimation and isRevealing can find the player.
    reveal_ = player;
    player->load();
    player->start(lifetime_.guard([this, onDone = std::move(onDone)] {
                      // The player keeps its view until its callback returns.
                      if (const auto ended = reveal_.lock())
                          if (const auto playerView = ended->getViewObject()) playerView->removeSelf();
                      // Forgotten before onDone runs, so onDone sees no running reveal and may
                      // start the next one.
                      reveal_.reset();
                      if (onDone) onDone();
                  }));
}

void SetcardComp::cancelAnimation() {
    const auto running = reveal_.lock();
    // Cleared before the player is stopped, so isRevealing is already false while it exits.
    reveal_.reset();
    if (!running) return;
    running->exit();
    if (const auto view = running->getViewObject()) view->removeSelf();
}

void SetcardComp::destroy() {
    cancelAnimation();
    removeViewer();
}

// Lets a view definition create places by type name; a missing layout ends in create's centred
// default.
void registerSetcardType() {
    factory::ComponentRegistry::getInstance().add(setcardType, [](const WidgetOptions& options) {
        return factory::built(SetcardComp::create(qvlib::member(options.data, "layout"), options.parent));
    });
}

}  // namespace ui::screens::sets
