/*
 * Plays a reward in two phases, a reveal and then a collecting animation, and hands the card
 * widget to the callback at the end. `build` makes the players and the tap catcher once, and
 * `start` then runs over `revealEnded` to `takenPhase`, or straight to `takenPhase` when there is
 * no reveal to show. The card widget is built anew for each start and passed along the phases by
 * the callbacks, not kept in a field. `entered_` gates the start and the step between the phases,
 * and the steps that touch the component run through `lifetime_`.
 */
#include "ui/components/reward_comp.h"

#include <map>
#include <utility>

#include "game/cardmanager.h"
#include "game/gamelog.h"
#include "game/usermanager.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/easing.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/common/screenhelper.h"
#include "ui/components/anim_document.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::transition::Property;


using platform::runtime::timerMs;

// An empty name means silence.
void play(const std::string& sound) {
    if (!sound.empty()) qvlib::audio::AudioEngine::getInstance().playEffect(sound);
}

// The document of the game data's animation `id`, if the model has one.
std::optional<Value> namedAnimation(const Value& id) {
    const auto record = id.is_null() ? nullptr : server::MetadataManager::getInstance().getNamedAnimation(id);
    if (!record) return std::nullopt;
    return *record;
}

}  // namespace

std::optional<RewardComp::Presentation> RewardComp::presentationOf(const Value& reward) {
    static const std::map<std::string, Presentation> table = {
        {"Money", {"quest_reward_gold", "assets/animations/goldreward.json", "quest_reward_collect_gold"}},
        {"Gems", {"quest_reward_gem", "assets/animations/gemreward.json", "quest_reward_collect_gems"}},
        {"ManaPotion", {"quest_reward_potion", "assets/animations/manapotion.json", "quest_reward_collect_potion"}},
        {"StaminaPotion",
         {"quest_reward_potion", "assets/animations/staminapotion.json", "quest_reward_collect_potion"}},
        {"BoosterToken", {"quest_reward_token", "", "quest_reward_collect_token"}},
        {"Card", {"quest_reward_card", "", "quest_reward_collect"}},
        {"Cardpiece", {"quest_reward_card", "", "quest_reward_collect"}},
    };
    static const Presentation autosold = {"quest_reward_card_autosell", "assets/animations/goldreward.json",
                                          "quest_reward_collect_gold"};
    // The order of the tests matters: an autosold card has the type "Card" too, so it must be
    // caught before the table would answer with the plain card sounds. A type missing from the
    // table that still holds "Card", such as "RareCard", falls back to the "Card" row.
    const std::string type = qvlib::stringField(reward, "type");
    if (type == "Card" && qvlib::member(reward, "autosell") == true) return autosold;
    if (const auto it = table.find(type); it != table.end()) return it->second;
    if (isCardType(reward)) return table.at("Card");
    return std::nullopt;
}

bool RewardComp::isCardType(const Value& reward) {
    // The search is case-sensitive and matches anywhere in the name, so "Cardpiece" counts as a
    // card type as well.
    return qvlib::stringField(reward, "type").find("Card") != std::string::npos;
}

std::shared_ptr<RewardComp> RewardComp::create(const Options& options) {
    const auto view = platform::display::Group::create(options.parent.get());
    // The layout names a place on the screen: the reveal stands there whatever its parent's origin
    // (a screen's view stands on the screen's centre).
    ui::common::screenhelper::placeAt(*view, options.layout);
    if (options.parent) {
        const auto local = options.parent->contentToLocal({view->x, view->y});
        view->x = local.x;
        view->y = local.y;
    }
    // The view owns the component, and the component refers back only weakly, so the two don't
    // keep each other alive. The constructor is private, which rules out `make_shared`. `view_`
    // must be set before `build`, since the players and the catcher are parented to it.
    const auto component = view->own(std::shared_ptr<RewardComp>(new RewardComp()));
    component->view_ = view;
    component->lifetime_.bindTo(*view);
    component->build(options);
    return component;
}

std::shared_ptr<CompAnimPlayer> RewardComp::newPlayer(const Value& document) {
    // The container stands at the reveal's place: the players play on its origin.
    auto player = CompAnimPlayer::create({{"anim_src", document}, {"speed", speed}, {"autoClearTemplates", false}},
                                         getViewObject().get());
    player->load();
    return player;
}

// Without a usable reward or a known type it returns early, leaving both players and the catcher
// null; the later methods therefore test each of them before use.
void RewardComp::build(const Options& options) {
    onlyTakenAnimation_ = options.onlyTakenAnimation;
    if (!options.reward.is_object()) return;
    reward_ = options.reward;
    const auto presentation = presentationOf(reward_);
    if (!presentation) {
        game::gameLogger().warn("reward_comp: unknown reward type", qvlib::member(reward_, "type"));
        return;
    }
    if (qvlib::stringField(reward_, "type") == "Card" && qvlib::member(reward_, "autosell") == true) {
        // This changes the component's own copy, not the caller's record, and must come before the
        // animation is looked up below.
        reward_["animation"] = "reward_get_deckfull";
    }
    if (const auto document = namedAnimation(qvlib::member(reward_, "animation"))) {
        rewardAnimation_ = newPlayer(*document);
    } else if (!onlyTakenAnimation_) {
        game::gameLogger().warn("reward_comp: no reward animation", qvlib::member(reward_, "animation"));
    }
    if (options.enableClickCatcher) {
        const auto view = getViewObject();
        catcher_ = CompClickCatcher::create({.layout = "default.center", .parent = view});
        // Its layout measures the screen from the container's origin; moved onto the screen, it
        // swallows every tap.
        if (catcher_) {
            const auto area = catcher_->getViewObject()->contentBounds();
            catcher_->getViewObject()->x -= area.xMin;
            catcher_->getViewObject()->y -= area.yMin;
        }
    }
    // An animation named by the reward goes before the document of its type. If the game data
    // lacks the named one, there is no fallback to the type's document and the reward has no taken
    // animation.
    const Value& takenId = qvlib::member(reward_, "takenAnimation");
    std::optional<Value> taken;
    if (!takenId.is_null()) {
        taken = namedAnimation(takenId);
    } else if (!presentation->takenDocument.empty()) {
        taken = anim_document::load(util::getAnimationSrc(presentation->takenDocument).value_or(""));
    }
    if (taken) takenAnimation_ = newPlayer(*taken);
}

void RewardComp::enter() {
    if (entered_) return;
    entered_ = true;
    if (catcher_) catcher_->enter();
}

void RewardComp::exit() {
    if (!entered_) return;
    // `revealEnded` reads this flag, so a reveal that finishes after leaving goes no further.
    entered_ = false;
    // Only the shrink ends here: a taken animation under way still hands the reward over.
    if (shrink_) lifetime_.cancel(shrink_);
    shrink_ = 0;
}

// Ends the shrink through `exit` before the players' views are removed, then takes those views out
// of the display and drops the players. The catcher is left separately because `exit` does not
// touch it.
void RewardComp::destroy() {
    exit();
    if (catcher_) catcher_->exit();
    for (const auto& player : {rewardAnimation_, takenAnimation_}) {
        if (player) player->getViewObject()->removeSelf();
    }
    rewardAnimation_.reset();
    takenAnimation_.reset();
}

// Sounds, card widget and autosell handling of the next start follow the new record, while the
// players remain those `build` made.
void RewardComp::updateRewardData(const Value& reward) {
    if (reward.is_object()) reward_ = reward;
}

// Looks for a card the player already holds, by "id" first and then by "tmpId"; the second is
// tried only if the first found nothing. With neither, a level 1 card is made from the template.
// The "NEW" decoration is on when the user manager doesn't know the template.
std::shared_ptr<CompCardV3> RewardComp::buildCard() const {
    if (!isCardType(reward_)) return nullptr;
    const Value& templateId = qvlib::member(reward_, "card");
    auto& cards = game::CardManager::getInstance();
    game::CardPtr record;
    for (const char* key : {"id", "tmpId"}) {
        const Value& id = qvlib::member(reward_, key);
        if (!record && !id.is_null()) record = cards.getCard(id);
    }
    if (!record) record = cards.createEnemyCard({{"card_template_id", templateId}, {"level", 1}});
    auto card = CompCardV3::create({{"stats", false},
                                    {"xpBar", false},
                                    {"cardPiece", qvlib::stringField(reward_, "type") == "Cardpiece"},
                                    {"largeDecoration", !game::UserManager::getInstance().knowsCard(templateId)},
                                    {"txt", _T("NEW")}},
                                   getViewObject());
    if (!card) return nullptr;
    card->update(record);
    return card;
}

void RewardComp::start(Callback callback) {
    // In these two cases the callback does not run.
    if (!entered_ || !reward_.is_object()) return;
    const auto presentation = presentationOf(reward_);
    if (!presentation) {
        game::gameLogger().warn("reward_comp: unknown reward type", qvlib::member(reward_, "type"));
        if (callback) callback(nullptr);
        return;
    }
    // Built before the phases split, so that the reveal, the taken phase and the callback share
    // one widget.
    const auto card = buildCard();
    // Without a catcher nothing could end an empty reveal.
    if (onlyTakenAnimation_ || (!rewardAnimation_ && !catcher_)) {
        takenPhase(card, callback);
        return;
    }
    play(presentation->revealSound);
    // `onSkipTap` measures the skip delay from here, so it is set before the catcher becomes
    // active.
    startedAt_ = timerMs();
    if (catcher_) {
        catcher_->update({.callback = lifetime_.guard([this] { onSkipTap(); })});
        catcher_->setActive(true);
    }
    if (!rewardAnimation_) {
        // An empty reveal never ends by itself: the card stands in the middle until the skip tap.
        emptyRevealEnd_ = lifetime_.guard([this, card, callback] { revealEnded(card, callback); });
        return;
    }
    // The shrink of an earlier start left this view hidden.
    rewardAnimation_->getViewObject()->isVisible = true;
    // The players are created with `autoClearTemplates` off, so the bindings of an earlier start
    // are cleared by hand before new ones are given.
    rewardAnimation_->clearReferenceTemplateList();
    CompAnimPlayer::Bindings bindings;
    if (card) bindings[cardTemplate] = card->getViewObject();
    rewardAnimation_->start(lifetime_.guard([this, card, callback] { revealEnded(card, callback); }), bindings);
}

void RewardComp::onSkipTap() {
    // With a delay of 2000 ms, a tap at 2000 ms is still ignored and one at 2001 ms counts. An
    // ignored tap leaves the catcher active for the next one.
    if (timerMs() - startedAt_ <= skipDelayMs) return;
    catcher_->setActive(false);
    if (rewardAnimation_) rewardAnimation_->stop();
    else if (const auto end = std::exchange(emptyRevealEnd_, nullptr)) end();
}

void RewardComp::revealEnded(const std::shared_ptr<CompCardV3>& card, const Callback& callback) {
    if (catcher_) catcher_->setActive(false);
    if (!entered_) return;
    // An autosold card is hidden once revealed, but the widget still goes to the callback.
    if (card && qvlib::member(reward_, "autosell") == true) card->getViewObject()->isVisible = false;
    takenPhase(card, callback);
}

// Starts the shrink of the reveal and the taken animation side by side. Without a taken animation
// the callback runs at once, while the shrink is still under way, and no collect sound is played.
void RewardComp::takenPhase(const std::shared_ptr<CompCardV3>& card, const Callback& callback) {
    if (rewardAnimation_) {
        const auto view = rewardAnimation_->getViewObject();
        platform::transition::Params shrink;
        shrink.time = shrinkMs;
        shrink.easing = platform::transition::easing::outExpo;
        shrink.to = {{Property::xScale, shrinkScale}, {Property::yScale, shrinkScale}};
        // Hiding comes before the scale returns to 1, so the full-size view doesn't flash up, and
        // a later start finds it at its normal size.
        shrink.onComplete = [this, view] {
            shrink_ = 0;
            view->isVisible = false;
            view->xScale = view->yScale = 1;
        };
        shrink_ = lifetime_.to(view, std::move(shrink));
    }
    if (!takenAnimation_) {
        if (callback) callback(card);
        return;
    }
    if (const auto presentation = presentationOf(reward_)) play(presentation->collectSound);
    takenAnimation_->clearReferenceTemplateList();
    // Card and callback are captured by value because the references passed in may be gone by the
    // time the animation ends. `entered_` is not tested here, so leaving during this animation
    // still lets the callback run.
    takenAnimation_->start(lifetime_.guard([card, callback] {
        if (callback) callback(card);
    }));
}

}  // namespace ui::components
