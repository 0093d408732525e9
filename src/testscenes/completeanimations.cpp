/*
 * Plays card animations over a shared backdrop, one member function for each button. A play makes
 * card pictures with `picture` and players with `player`, then binds the pictures to names in the
 * animation when it calls `start`. Views are also noted weakly in `pieces_`, which `shown` counts.
 * Sequences advance through end callbacks, and some wait for a tap on the click catcher; these
 * callbacks are guarded by `lifetime_`.
 */
#include "testscenes/completeanimations.h"

#include <algorithm>

#include "game/cardmanager.h"
#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace testscenes {

using platform::display::ObjectPtr;
using ui::components::CompAnimPlayer;

const std::array<CompleteAnimations::Button, 10> CompleteAnimations::buttons = {{
    {"complete2", "completeanimations.complete2Btn", &CompleteAnimations::complete2},
    {"complete4", "completeanimations.complete4Btn", &CompleteAnimations::complete4},
    {"complete6", "completeanimations.complete6Btn", &CompleteAnimations::complete6},
    {"complete10", "completeanimations.complete10Btn", &CompleteAnimations::complete10},
    {"Enhance1", "completeanimations.enhance1", &CompleteAnimations::enhance},
    {"Fuse1", "completeanimations.fuse1", &CompleteAnimations::fuse},
    {"test of awesome", "completeanimations.fuse2", &CompleteAnimations::awesome1},
    {"test of awesome2", "completeanimations.levelup", &CompleteAnimations::awesome2},
    {"test of awesome3", "completeanimations.levelup2", &CompleteAnimations::awesome3},
    {"booster bäng", "completeanimations.booster", &CompleteAnimations::booster},
}};

// Turns a dotted module path into a file path: "assets.animations.evolve" becomes
// "assets/animations/evolve.json". Since every dot is replaced, the argument must not already
// carry an extension.
std::string CompleteAnimations::documentFile(const std::string& modulePath) {
    std::string file = modulePath;
    std::replace(file.begin(), file.end(), '.', '/');
    return file + ".json";
}

void CompleteAnimations::press(std::size_t index) {
    // The backdrop is checked because `picture` and `player` put their views into it.
    if (index < buttons.size() && backdrop_) (this->*buttons[index].play)();
}

// Counts the pieces still on screen. A piece drops out when its object is gone, and also when the
// object is still held somewhere but has been removed from display.
std::size_t CompleteAnimations::shown() const {
    return static_cast<std::size_t>(std::count_if(pieces_.begin(), pieces_.end(), [](const auto& piece) {
        const auto object = piece.lock();
        return object && !object->_quorvel_object_removed();
    }));
}

// Shows the best card's image at an offset from the centre, which is added to the position the
// layout gave. Without a best card, or with an image that is not a string, the container is made
// without a picture.
ObjectPtr CompleteAnimations::picture(double x, double y, double scale) {
    const auto best = game::CardManager::getInstance().getBestCard();
    const Value image = best ? qvlib::member(*best, "image") : Value();
    const auto view = ui::components::card_parts::container(
        backdrop_, "default.center", image.is_string() ? std::optional(image.get<std::string>()) : std::nullopt);
    if (!view) return nullptr;
    view->x += x;
    view->y += y;
    view->xScale = scale;
    view->yScale = scale;
    pieces_.push_back(view);
    return view;
}

// `source` is either a file path, resolved here to an animation source, or the animation document
// itself, which is passed on as it is. The returned player is already loaded but not started.
CompleteAnimations::PlayerPtr CompleteAnimations::player(const Value& source, const Value& extra) {
    // The backdrop's origin is the screen's centre, where the player stands without a layout.
    Value options = {{"anim_src", source}};
    if (source.is_string()) options["anim_src"] = util::getAnimationSrc(source.get<std::string>()).value_or("");
    // Merged last, so a caller's option replaces one of the same name set above.
    options.update(extra);
    auto made = CompAnimPlayer::create(options, backdrop_.get());
    if (!made) return nullptr;
    made->load();
    pieces_.push_back(made->getViewObject());
    return made;
}

CompleteAnimations::Weak CompleteAnimations::viewOf(const PlayerPtr& player) {
    return player ? player->getViewObject() : nullptr;
}

// Objects that have already gone are skipped, so callbacks may list pieces that something else
// removed first.
void CompleteAnimations::remove(std::initializer_list<Weak> objects) {
    for (const auto& object : objects)
        if (const auto held = object.lock()) held->removeSelf();
}

// Arms the catcher with `action`, or disarms it when given null. Each call replaces the previous
// action, so only the latest step of a sequence answers a tap.
void CompleteAnimations::onTap(std::function<void()> action) {
    if (!catcher_) return;
    const bool active = action != nullptr;
    catcher_->update({.callback = active ? lifetime_.guard(std::move(action)) : std::function<void()>(), .active = active});
}

// Plays once and removes the player and the picture at the end. The callbacks that a player or
// the catcher keeps hold what they remove weakly: a player owned by its view must not keep it.
void CompleteAnimations::playOnce(const PlayerPtr& played, const ObjectPtr& card) {
    if (!played) return;
    played->start(lifetime_.guard([shownPlayer = viewOf(played), shownCard = Weak(card)] { remove({shownPlayer, shownCard}); }),
                  {{"baseCard", card}});
}

// A looping play reports no end, so the picture and the player stay until the scene goes.
void CompleteAnimations::complete2() {
    const auto card = picture();
    if (const auto played = player("assets/animations/complete_cardpiece_2.json", {{"speed", 1.2}}))
        played->start(nullptr, {{"baseCard", card}}, true);
}

void CompleteAnimations::complete4() {
    const auto card = picture();
    playOnce(player("assets/animations/complete_cardpiece_4.json", {{"speed", 1.2}}), card);
}

// Takes its document by name from the metadata instead of from a file; an unknown name hands a
// null value to the player. The player's view is halved before it starts.
void CompleteAnimations::complete6() {
    const auto card = picture();
    const auto document = server::MetadataManager::getInstance().getNamedAnimation("card_completion_6");
    const auto played = player(document ? *document : Value());
    if (const auto shownPlayer = played ? played->getViewObject() : nullptr) {
        shownPlayer->xScale = 0.5;
        shownPlayer->yScale = 0.5;
    }
    playOnce(played, card);
}

void CompleteAnimations::complete10() {
    const auto card = picture(-80, -60, 0.05);
    if (const auto played = player("assets/animations/complete_cardpiece_10.json", {{"relativeToTemplate", true}}))
        played->start(nullptr, {{"baseCard", card}}, true);
}

// Plays in two parts with a tap between them. Part one starts after a delay, and a tap meanwhile
// stops it. Its end arms the catcher with `secondStep`, so part two waits for another tap, and the
// end of part two clears everything away.
void CompleteAnimations::enhance() {
    const auto big = picture(100, 100, 0.2);
    const auto small = picture(-50, 100, 0.2);
    const auto target = picture(60, -60, 0.1);
    // Templates are kept after part one, so its last picture stays up until `secondStep` clears
    // them.
    const auto part1 = player("assets/animations/enhance_part1.json", {{"speed", 1.15}, {"autoClearTemplates", false}});
    const auto part2 = player("assets/animations/enhance_part2.json");
    if (!part1 || !part2) return;
    // The pictures and players were just added to the backdrop, so the catcher is raised above
    // them to receive the taps.
    if (catcher_)
        if (const auto catcherView = catcher_->getViewObject()) catcherView->toFront();
    // The callbacks below hold the players and cards weakly and lock them on use, so a waiting tap
    // keeps none of them alive.
    const std::weak_ptr<CompAnimPlayer> first = part1;
    const std::weak_ptr<CompAnimPlayer> second = part2;
    const Weak bigCard = big, smallCard = small, targetCard = target;
    onTap([first] {
        if (const auto running = first.lock()) running->stop();
    });
    const auto secondStep = [this, first, second, bigCard, smallCard, targetCard] {
        const auto part1 = first.lock();
        const auto part2 = second.lock();
        if (!part1 || !part2) return;
        part1->clearTemplates();
        remove({viewOf(part1), smallCard});
        CompAnimPlayer::Binding binding(bigCard.lock());
        // The target card only supplies the area for the big card's easing out; it is not bound to
        // the animation itself.
        binding.easeOut = util::gfxutil::getContentArea(targetCard.lock());
        // Disarmed before part two starts, so a further tap cannot start it twice.
        onTap(nullptr);
        part2->start(lifetime_.guard([this, shown = viewOf(part2), bigCard, smallCard, targetCard] {
                         remove({shown, bigCard, smallCard, targetCard});
                         onTap(nullptr);
                     }),
                     {{"bigCard", binding}});
    };
    lifetime_.performWithDelay(enhanceDelayMs, *this, &CompleteAnimations::startEnhancePartOne, first, bigCard,
                               smallCard, std::function<void()>(secondStep));
}

// Runs after the delay, so the player is looked up again and nothing happens if it has gone. Both
// cards are bound to ease in from where they stand.
void CompleteAnimations::startEnhancePartOne(const std::weak_ptr<CompAnimPlayer>& first, const Weak& bigCard,
                                             const Weak& smallCard, const std::function<void()>& secondStep) {
    const auto part1 = first.lock();
    if (!part1) return;
    CompAnimPlayer::Binding big(bigCard.lock());
    big.easeIn = true;
    CompAnimPlayer::Binding small(smallCard.lock());
    small.easeIn = true;
    part1->start(lifetime_.guard([this, secondStep] { onTap(secondStep); }), {{"bigCard", big}, {"smallCard", small}});
}

// Unlike `playOnce`, the end of the play removes nothing: it only arms the catcher, and the next
// tap clears the player and all three cards, so the result stays visible until then.
void CompleteAnimations::fuse() {
    const auto card1 = picture(100, 100, 0.3);
    const auto card2 = picture(20, 100, 0.3);
    const auto result = picture(-50, 100, 8.2);
    const auto played = player(documentFile("assets.animations.evolve"), {{"speed", 1.15}});
    if (!played) return;
    const Weak pieces[] = {viewOf(played), card1, card2, result};
    played->start(lifetime_.guard([this, pieces] {
                      onTap([this, pieces] {
                          remove({pieces[0], pieces[1], pieces[2], pieces[3]});
                          onTap(nullptr);
                      });
                  }),
                  {{"card1", card1}, {"card2", card2}, {"resultCard", result}});
}

// Plays a document with no pictures bound to it, so the player's view is the only thing to remove
// at the end.
void CompleteAnimations::awesome(const char* document) {
    const auto played = player(documentFile(document), {{"speed", 1.15}});
    if (played) played->start(lifetime_.guard([shown = viewOf(played)] { remove({shown}); }));
}

// Makes all players and cards up front and keeps them in `booster_`, because `boosterStep` reuses
// the same cards across several documents. The card back starts hidden and is shown in step 1.
void CompleteAnimations::booster() {
    for (std::size_t index = 0; index < boosterDocuments.size(); ++index)
        booster_.players[index] = player(boosterDocuments[index], {{"speed", 1.15}});
    for (auto& card : booster_.cards) card = picture();
    booster_.back = qvlib::display::AutoHD::getInstance().newImage(backdrop_.get(), cardBack);
    if (booster_.back) {
        booster_.back->isVisible = false;
        pieces_.push_back(booster_.back);
    }
    boosterStep(0);
}

// Step n plays document n; its end sets up step n + 1.
void CompleteAnimations::boosterStep(std::size_t step) {
    // These names refer into `booster_` itself, so changes to them last from one step to the next.
    auto& [players, cards, back] = booster_;
    const auto setVisible = [&cards](std::size_t from, std::size_t to, bool visible) {
        for (std::size_t index = from; index < to; ++index)
            if (cards[index]) cards[index]->isVisible = visible;
    };
    // The player that has just ended leaves before the next one starts.
    if (step > 0) remove({viewOf(players[step - 1])});
    Bindings bindings;
    switch (step) {
        case 0:
        case 4:
            // Step 4 shows again the cards hidden earlier and binds them as in step 0, under names
            // counted from one: cards[0] is "card1".
            if (step == 4) setVisible(0, 5, true);
            for (std::size_t index = 0; index < cards.size(); ++index)
                bindings["card" + std::to_string(index + 1)] = cards[index];
            break;
        case 1:
            setVisible(0, 5, false);
            if (back) back->isVisible = true;
            bindings["cardposition"] = back;
            break;
        case 2:
            // The back gives way to the first card, which steps 2 and 3 both use as the result
            // under different names.
            remove({back});
            setVisible(0, 1, true);
            bindings["result2"] = cards[0];
            break;
        case 3:
            setVisible(1, 5, false);
            bindings["result"] = cards[0];
            break;
        default:
            // After the last document the cards are removed from display first; resetting
            // `booster_` then drops the handles that kept them and the players.
            for (const auto& card : cards) remove({card});
            booster_ = {};
            return;
    }
    if (!players[step]) return;
    players[step]->start(lifetime_.guard([this, step] { boosterStep(step + 1); }), bindings);
}

}  // namespace testscenes
