/*
 * Assembles a card from one picture and a set of named decorations and passes card data, enter()
 * and exit() on to them. update() first stores the card through setCard(), which changes the
 * picture and the ids, then restacks the decorations and hands the same CardParams to each.
 * decorations_ and layers_ share their names; the first says what exists, the second how high it
 * lies. create() sets self_ before anyone gets the card, because the touch, drag and setter
 * callbacks lock it to find out whether the card is still there. Fades and the alpha watch run on
 * lifetime_, which exit() cancels.
 */
#include "ui/components/comp_card_v3.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/cardmanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/shapes.h"
#include "platform/runtime/frame_watchers.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/valuefields.h"
#include "ui/components/comp_card_arrows.h"
#include "ui/components/comp_card_decoration.h"
#include "ui/components/comp_card_info.h"
#include "ui/components/comp_card_pieces_overlay.h"
#include "ui/components/comp_card_stats.h"
#include "ui/components/comp_card_symbol.h"
#include "ui/effects/fx_cardglow.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::TouchPhase;
using platform::transition::Property;

// A flag that counts as set only when it is true.
bool isOn(const Value& options, const char* field) { return options.value(field, Value(false)) == Value(true); }
// A flag that counts as set unless it is false.
bool notOff(const Value& options, const char* field) { return options.value(field, Value(true)) != Value(false); }

// A tween of the alpha; without a time, the tween's default length.
platform::transition::Params alphaTween(double alpha, std::optional<double> time, double delay = 0) {
    platform::transition::Params tween;
    if (time) tween.time = *time;
    tween.delay = delay;
    tween.to = {{Property::alpha, alpha}};
    return tween;
}

// A plain picture kept as a decoration (the piece frame).
class PictureFrame : public CardDecoration {
public:
    explicit PictureFrame(const platform::display::GroupPtr& view) : view_(view) {}
    void update(CardParams&) override {}
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }

private:
    // Weak, since the picture hangs in the card's view and may be removed with it.
    std::weak_ptr<platform::display::Group> view_;
};

// The card's place from its layout with the size of the card's own picture: the stats strip, the
// arrows and the other parts stand on the card, also when the layout names a larger area.
Value cardBoxAt(const Value& layout) {
    Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(layout);
    // A layout that gives no object is returned as it came, without a size forced on it.
    if (!entry.is_object()) return layout;
    const auto size = card_parts::layoutSize(CompCardV3::imageLayout);
    // Only the size is replaced and the place stays. entry is a copy, so the layout manager's own
    // entry doesn't change.
    entry["width"] = size.width;
    entry["height"] = size.height;
    return entry;
}

}  // namespace

// Two flags choose among four pictures: highRes between the full image and the thumb, known
// between the card's own picture and the Sw one. A known card in high resolution uses its "image"
// field directly.
std::string CompCardV3::pictureOf(const Value& card, bool highRes, bool known) {
    if (highRes) return known ? qvlib::stringField(card, "image") : game::CardManager::getSwImageOfCard(card);
    return known ? game::CardManager::getThumbImageOfCard(card) : game::CardManager::getThumbSwImageOfCard(card);
}

std::shared_ptr<CompCardV3> CompCardV3::create(const Value& options, const platform::display::GroupPtr& parent) {
    // Options that are no object count as empty, so the defaults apply. The expression yields a
    // temporary copy, which the const reference keeps alive to the end of the function.
    const Value& settings = options.is_object() ? options : Value::object();
    const auto view = card_parts::container(parent, cardBoxAt(settings.value("layout", Value(imageLayout))));
    if (!view) return nullptr;
    auto card = std::make_shared<CompCardV3>();
    card->view_ = view;
    card->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(card));
    // Can be set only now, as the shared handle comes back from own(). Callbacks made later copy
    // this weak pointer.
    handle->self_ = handle;
    handle->build(settings);
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void CompCardV3::build(const Value& options) {
    const auto view = view_.lock();
    view->setEventId(containerEventId);
    const auto size = card_parts::layoutSize(imageLayout);
    // A fully transparent, hidden rectangle of the picture's size, centred on the view's origin.
    // It stands in until setCard() brings the first picture and removes it.
    const auto placeholder = platform::display::newRect(view.get(), -size.width / 2, -size.height / 2, size.width, size.height);
    placeholder->setFillColor(0, 0, 0, 0);
    placeholder->isVisible = false;
    placeholder_ = placeholder;
    // These three have to be read before the first setCard(), which picks the picture and forms
    // the ids with them.
    highRes_ = isOn(options, "highRes");
    known_ = notOff(options, "cardKnown");
    tutorialIdPrefix_ = qvlib::stringField(options, "tutorialIdPrefix");
    addDecoration(options);
}

// Also usable after build(): a decoration whose name is already taken replaces the old one.
// Options that aren't set add nothing and remove nothing.
void CompCardV3::addDecoration(const Value& given) {
    const auto view = view_.lock();
    if (!view) return;
    const Value& options = given.is_object() ? given : Value::object();
    // "cardPiece" alone gives the flat frame, together with "pieceOverlay" the full overlay.
    // "pieceOverlay" without "cardPiece" has no effect.
    if (isOn(options, "cardPiece")) {
        if (isOn(options, "pieceOverlay")) {
            if (const auto overlay = CompCardPiecesOverlay::create({view, 10})) {
                overlay->getViewObject()->xScale = overlay->getViewObject()->yScale = 0.4;
                putDecoration("pieceOverlay", overlay, 10);
            }
        } else if (const auto frame = card_parts::container(view, "default.center",
                                                             std::string("assets/gfx/hud/cardframe/card_piece_overlay_thumb.png"))) {
            putDecoration("cardPiece", std::make_shared<PictureFrame>(frame), 10);
        }
    }
    if (isOn(options, "stats")) {
        // The XP bar and mana are on unless switched off, the rest off unless switched on:
        // {"stats": true} alone gives a strip with XP bar and mana, in the player's form, without
        // level or evolution.
        if (const auto strip = CompCardStats::create({view, notOff(options, "xpBar"), isOn(options, "enemyMode"),
                                                      notOff(options, "showMana"), isOn(options, "showLevel"),
                                                      isOn(options, "showEvolve")}))
            putDecoration("stats", strip);
    }
    if (isOn(options, "showArrows")) {
        if (const auto arrows = CompCardArrows::create({"cardArrows.overlay", view, isOn(options, "highRes")})) {
            if (isOn(options, "enemyMode")) arrows->getViewObject()->rotation = 180;
            putDecoration("showArrows", arrows);
        }
    }
    if (isOn(options, "cardBorder")) {
        if (const auto border = CompCardInfo::create(
                {view, notOff(options, "showXpBarInBorder"), notOff(options, "showEvolutionLevelInBorder")}))
            putDecoration("cardBorder", border);
    }
    if (isOn(options, "largeDecoration")) {
        const Value& txt = options.value("txt", Value());
        if (const auto decoration = CompCardDecoration::create(
                {"default.center", view, txt.is_string() ? txt.get<std::string>() : std::string()})) {
            const auto decorationView = decoration->getViewObject();
            decorationView->xScale = decorationView->yScale = 0.37;
            // Half the card's height away from the centre, which puts it on the card's edge.
            // getHeight() uses the picture, or the whole view while there is none.
            decorationView->y = -getHeight() / 2;
            putDecoration("largeDecoration", decoration, 20);
        }
    }
    if (isOn(options, "deckIcon")) {
        if (const auto symbol = CompCardSymbol::create({"cardv3.inDeckIcon", view})) putDecoration("deckSymbol", symbol);
    }
}

void CompCardV3::putDecoration(const std::string& name, const DecorationPtr& decoration, int layer) {
    // The old decoration has to go through removeDecoration(), since overwriting the map entry
    // alone would leave its view on the card.
    removeDecoration(name);
    decorations_[name] = decoration;
    // Takes effect at the next restack(), which runs with each update of the decorations.
    layers_[name] = layer;
}

void CompCardV3::removeDecoration(const std::string& name) {
    const auto it = decorations_.find(name);
    if (it == decorations_.end()) return;
    // The local copy keeps the decoration alive while its view is taken off, after the map has
    // already let go of it. The name stays in layers_, where restack() passes over names without a
    // decoration.
    const DecorationPtr decoration = it->second;
    decorations_.erase(it);
    if (const auto view = decoration ? decoration->getViewObject() : nullptr) view->removeSelf();
}

DecorationPtr CompCardV3::getDecoration(const std::string& name) const {
    const auto it = decorations_.find(name);
    return it == decorations_.end() ? nullptr : it->second;
}

void CompCardV3::restack() {
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [name, layer] : layers_) order.emplace_back(layer, name);
    // Names come out of the map in alphabetical order, and the stable sort keeps that order within
    // a layer, so the stacking is the same each time.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each view goes to the front in turn, so the last one ends on top: "cardPiece" with 10 moves
    // first, then "largeDecoration" with 20 lies over it.
    for (const auto& [layer, name] : order)
        if (const auto decoration = getDecoration(name))
            if (const auto view = decoration->getViewObject()) view->toFront();
}

// The card must not be null, as it is dereferenced at once; update() checks that before calling.
void CompCardV3::setCard(const game::CardPtr& card) {
    card_ = card;
    const Value& record = *card;
    // Data without an image text keeps the picture on show, so an update with changed numbers
    // alone doesn't reload it.
    if (record.contains("image") && record["image"].is_string()) {
        if (const auto placeholder = placeholder_.lock()) placeholder->removeSelf();
        placeholder_.reset();
        if (const auto old = picture_.lock()) old->removeSelf();
        pictureName_ = pictureOf(record, highRes_, known_);
        const auto size = card_parts::layoutSize(imageLayout);
        // The new picture enters a view that already holds decorations. update() restacks right
        // after setCard(), which brings them in front of it again.
        const auto picture = card_parts::container(view_.lock(), imageLayout, pictureName_);
        if (const auto image = picture ? picture->renderer.get("img") : nullptr) {
            // Width and height are scaled separately so that the picture fills the card's box
            // exactly: 400 wide in a box of 100 gives 0.25. A size of 0 is left out, as it can't
            // be divided by.
            if (image->width() > 0) image->xScale = size.width / image->width();
            if (image->height() > 0) image->yScale = size.height / image->height();
        }
        picture_ = picture;
    }
    if (const Value& cid = qvlib::member(record, "cid"); !cid.is_null()) {
        const auto view = view_.lock();
        // dump() would put quotes around a text, so texts are taken directly. A cid of 42 and one
        // of "42" both give the event id "comp_card_42".
        const std::string code = cid.is_string() ? cid.get<std::string>() : cid.dump();
        view->setEventId("comp_card_" + code);
        view->setWidgetId("tutorialId", tutorialIdPrefix_ + "card_" + code);
    }
}

void CompCardV3::update(CardParams params) {
    // Has to come before setCard(), which chooses the picture by this flag.
    if (params.highRes) highRes_ = *params.highRes;
    if (params.cardData) setCard(params.cardData);
    // The id comes from the stored card, so the deck mark is also checked when these params carry
    // no card data. It is left out when there is no deck symbol to read it.
    if (decorations_.count("deckSymbol") && card_) params.id = card_->value("id", Value());
    updateDecorations(params);
}

void CompCardV3::update(const game::CardPtr& cardData) {
    CardParams params;
    params.cardData = cardData;
    update(std::move(params));
}

// Refreshes just the deck mark: the params carry an id but no card data, and the stats strip, for
// one, returns early on that.
void CompCardV3::update() {
    if (!decorations_.count("deckSymbol") || !card_) return;
    CardParams params;
    params.id = card_->value("id", Value());
    updateDecorations(params);
}

// A decoration may add or remove others while it updates, so the walk goes over a copy.
void CompCardV3::updateDecorations(CardParams& params) {
    restack();
    // The copy also shares ownership, so a decoration removed during the walk lives until the walk
    // is over.
    const auto decorations = decorations_;
    for (const auto& [name, decoration] : decorations)
        if (decoration) decoration->update(params);
}

// Tells a tap from a drag. A tap lifts within tapMs of the start and less than tapDistance from
// it, and only a tap returns true; the other phases return false and leave the event to others.
bool CompCardV3::onTouch(const platform::display::TouchEvent& event) {
    const double now = platform::runtime::Runtime::getInstance().getTimer();
    switch (event.phase) {
        case TouchPhase::began:
            touchStart_ = now;
            moved_ = false;
            touchPoint_ = {event.x, event.y};
            return false;
        case TouchPhase::moved:
            // Measured from the starting point and set afresh with each move, so a finger that
            // wanders off and comes back still counts as not moved.
            if (touchStart_) moved_ = std::hypot(event.x - touchPoint_.x, event.y - touchPoint_.y) >= tapDistance;
            return false;
        case TouchPhase::ended:
            // The lift is the last move, and a slider that takes a flick over keeps the other
            // moves from the card.
            if (touchStart_) moved_ = std::hypot(event.x - touchPoint_.x, event.y - touchPoint_.y) >= tapDistance;
            // A lift without a start seen by this card has no touchStart_ and is no click. With
            // emitClick_ off, a tap is not reported either.
            if (!moved_ && touchStart_ && now - *touchStart_ < tapMs && emitClick_) {
                // Cleared before the event goes out, so listeners find the touch already finished.
                touchStart_.reset();
                qvlib::audio::AudioEngine::getInstance().playEffect("ui_button_card");
                emit("cardClicked", {{"name", "cardClicked"}});
                return true;
            }
            touchStart_.reset();
            return false;
        case TouchPhase::cancelled:
            return false;
    }
    return false;
}

void CompCardV3::startGlow(const std::string& colour) {
    const auto view = view_.lock();
    if (!view) return;
    const auto size = card_parts::layoutSize(imageLayout);
    const effects::FxCardGlow::Options options{view, size.width + glowMargin, size.height + glowMargin};
    // A colour other than "red" or "gold" gives the blue glow. Each colour is a decoration of its
    // own, so starting one doesn't stop another.
    const std::string name = colour == "red" ? "glowRed" : colour == "gold" ? "glowGold" : "glowBlue";
    // A glow made earlier is used again; only the first start of a colour creates one.
    auto glow = getDecorationAs<effects::FxCardGlow>(name);
    if (!glow) {
        glow = colour == "red"    ? effects::FxCardGlow::createRed(options)
               : colour == "gold" ? effects::FxCardGlow::createGold(options)
                                  : effects::FxCardGlow::createBlue(options);
        if (!glow) return;
        putDecoration(name, glow);
    }
    // Done on every start and not just the first, because restack() moves the decorations' views
    // to the front, this one among them.
    glow->getViewObject()->toBack();
    glow->startGlowPulse();
}

void CompCardV3::stopGlow() {
    // Stops the pulses but keeps the glows as decorations, ready for the next startGlow().
    for (const char* name : {"glowBlue", "glowRed", "glowGold"})
        if (const auto glow = getDecorationAs<effects::FxCardGlow>(name)) glow->stopGlowPulse();
}

// This and the next four setters reach the strip under the name "stats" and do nothing on a card
// without one.
void CompCardV3::setAttack(const Value& value, bool animated, bool slow) {
    if (const auto strip = getDecorationAs<CompCardStats>("stats")) strip->setAtack(value, animated, slow);
}

void CompCardV3::setHp(const Value& value, bool animated, bool slow) {
    if (const auto strip = getDecorationAs<CompCardStats>("stats")) strip->setHp(value, animated, slow);
}

void CompCardV3::setMana(const Value& value, bool animated, bool slow) {
    if (const auto strip = getDecorationAs<CompCardStats>("stats")) strip->setMana(value, animated, slow);
}

void CompCardV3::setSkill(const Value& value, bool animated, bool slow) {
    if (const auto strip = getDecorationAs<CompCardStats>("stats")) strip->setSkill(value, animated, slow);
}

void CompCardV3::setEvolve(const Value& value, bool animated) {
    if (const auto strip = getDecorationAs<CompCardStats>("stats")) strip->setEvolve(value, animated);
}

// Looks up a setter by its name, for callers that hold the name as text. An unknown name gives no
// value.
std::optional<CompCardV3::Setter> CompCardV3::findSetter(const std::string& name) {
    using Plain = void (CompCardV3::*)(const Value&, bool, bool);
    static const std::map<std::string, Plain> setters = {{"setAttack", &CompCardV3::setAttack},
                                                         {"setHp", &CompCardV3::setHp},
                                                         {"setMana", &CompCardV3::setMana},
                                                         {"setSkill", &CompCardV3::setSkill}};
    // Handled apart from the table because setEvolve() takes no slow flag and so doesn't fit the
    // Plain signature.
    if (name == "setEvolve")
        return Setter([weak = self_](const Value& value, bool animated) {
            if (const auto self = weak.lock()) self->setEvolve(value, animated);
        });
    const auto it = setters.find(name);
    if (it == setters.end()) return std::nullopt;
    // The returned function may outlive the card and then does nothing. It passes false for slow,
    // so animated changes count at the quick pace.
    return Setter([weak = self_, method = it->second](const Value& value, bool animated) {
        if (const auto self = weak.lock()) (self.get()->*method)(value, animated, false);
    });
}

void CompCardV3::fadeInCard(const Fade& params) {
    const auto view = view_.lock();
    if (!view) return;
    // Needed after fadeOutCard(), which leaves the view hidden: the alpha alone would bring
    // nothing back.
    view->isVisible = true;
    lifetime_.to(view, alphaTween(1, params.time, params.delay));
}

void CompCardV3::fadeOutCard(const Fade& params) {
    const auto view = view_.lock();
    if (!view) return;
    view->isVisible = true;
    auto tween = alphaTween(0, params.time, params.delay);
    // The card is hidden only once the fade has finished, as hiding it earlier would cut the fade
    // off.
    tween.onComplete = [this] {
        if (const auto shown = view_.lock()) shown->isVisible = false;
    };
    lifetime_.to(view, std::move(tween));
}

void CompCardV3::fadeDecoration(const std::string& name, double alpha, std::optional<double> time,
                                std::function<void()> onComplete) {
    const auto decoration = getDecoration(name);
    const auto view = decoration ? decoration->getViewObject() : nullptr;
    // Without the decoration there is no tween, and onComplete is not called.
    if (!view) return;
    // The decoration stays registered after a fade to 0, so fadeInDecoration() can bring it back.
    auto tween = alphaTween(alpha, time.value_or(decorationFadeMs));
    tween.onComplete = std::move(onComplete);
    lifetime_.to(view, std::move(tween));
}

void CompCardV3::fadeInDecoration(const std::string& name, std::optional<double> time, std::function<void()> onComplete) {
    fadeDecoration(name, 1, time, std::move(onComplete));
}

void CompCardV3::fadeOutDecoration(const std::string& name, std::optional<double> time,
                                   std::function<void()> onComplete) {
    fadeDecoration(name, 0, time, std::move(onComplete));
}

void CompCardV3::fadeOutCardpieceOverlay(const Fade& params, std::function<void()> onDone) {
    const auto overlay = getDecoration("pieceOverlay");
    const auto view = overlay ? overlay->getViewObject() : nullptr;
    if (!view) return;
    auto tween = alphaTween(0, params.time.value_or(pieceOverlayFadeMs), params.delay);
    tween.onComplete = [this, onDone = std::move(onDone)] {
        // Unlike fadeOutDecoration(), this ends with the overlay removed. That happens before
        // onDone, so the callback may add a new one under the same name.
        removeDecoration("pieceOverlay");
        if (onDone) onDone();
    };
    lifetime_.to(view, std::move(tween));
}

std::optional<util::gfxutil::ContentArea> CompCardV3::getContentArea() const {
    return util::gfxutil::getContentArea(picture_.lock());
}

double CompCardV3::getWidth() const {
    // The picture gives the card's own width. The view's would also take in decorations that reach
    // beyond it, such as a glow, and serves only while there is no picture.
    if (const auto picture = picture_.lock()) return picture->contentWidth();
    const auto view = view_.lock();
    return view ? view->contentWidth() : 0;
}

double CompCardV3::getHeight() const {
    if (const auto picture = picture_.lock()) return picture->contentHeight();
    const auto view = view_.lock();
    return view ? view->contentHeight() : 0;
}

// "cardpiece" only when the stored card has isCardPiece set to true; without a card or without
// that field it is "card".
std::string CompCardV3::getDragNDropType() const {
    return card_ && qvlib::member(*card_, "isCardPiece") == Value(true) ? "cardpiece" : "card";
}

// A drop may have changed the deck, so the mark is checked again, whether or not the drop
// succeeded.
void CompCardV3::objectDragged(bool) { update(); }

void CompCardV3::dragEnded(bool success) { emit("cardDraged", {{"name", "cardDraged"}, {"success", success}}); }

// Wraps the card for the drag code. Its callbacks lock self_, so once the card is gone the type
// falls back to "card" and the other two do nothing.
common::DragItemPtr CompCardV3::asDragItem() {
    auto item = std::make_shared<common::DragItem>();
    item->view = view_;
    item->getDragNDropType = [weak = self_] {
        const auto self = weak.lock();
        return self ? self->getDragNDropType() : std::string("card");
    };
    item->objectDragged = [weak = self_](bool dropped) {
        if (const auto self = weak.lock()) self->objectDragged(dropped);
    };
    item->dragEnded = [weak = self_](bool dropped) {
        if (const auto self = weak.lock()) self->dragEnded(dropped);
    };
    if (const auto view = view_.lock()) item->eventid = view->eventid;
    item->owner = self_;
    return item;
}

void CompCardV3::enter() {
    const auto view = view_.lock();
    if (!view) return;
    // Added once even when enter() is called again, so that one tap doesn't report two clicks.
    if (!touchListener_)
        touchListener_ = view->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
            const auto self = weak.lock();
            return self && self->onTouch(event);
        });
    const auto decorations = decorations_;
    for (const auto& [name, decoration] : decorations)
        if (decoration) decoration->enter();
    watchAlphaSource();
}

void CompCardV3::setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source) {
    alphaSource_ = source;
    // Copies the opacity at once, so the card doesn't show its old one until the next frame.
    if (const auto view = view_.lock(); view && source) view->alpha = source->alpha;
    // A set touch listener marks the card as entered. Before that the source is just stored, and
    // enter() starts the watch.
    if (touchListener_) watchAlphaSource();
}

void CompCardV3::watchAlphaSource() {
    // One watcher is enough: it reads alphaSource_ anew each time, so a source set later is
    // followed without a second one.
    if (alphaSource_.expired() || lifetime_.holds(alphaWatch_)) return;
    // Checked every frame; it changes something only when the source's opacity has moved.
    const auto watcher = platform::runtime::addFrameWatcher([this] {
        const auto source = alphaSource_.lock();
        const auto view = view_.lock();
        // The return value tells whether this frame changed something; a source or view that is
        // gone counts as no change.
        if (!source || !view || view->alpha == source->alpha) return false;
        view->alpha = source->alpha;
        return true;
    });
    // lifetime_ keeps the removal of the watcher, so cancelAll() in exit() ends the watch along
    // with the fades.
    alphaWatch_ = lifetime_.hold([watcher] { platform::runtime::removeFrameWatcher(watcher); });
}

void CompCardV3::exit() {
    if (const auto view = view_.lock(); view && touchListener_) view->removeTouchListener(*touchListener_);
    // Cleared so that a later enter() adds the listener again and setAlphaHelper() starts no watch
    // in between.
    touchListener_.reset();
    // Walks over a copy, as in enter(), so decorations may come or go while they are being told.
    const auto decorations = decorations_;
    for (const auto& [name, decoration] : decorations)
        if (decoration) decoration->exit();
    lifetime_.cancelAll();
}

}  // namespace ui::components
