/*
 * Plays an animation document: a list of images, their visibility times, tweens and a finish
 * state. load builds a frame group per image, and setStartFrame puts them in their opening state
 * and moves the caller's objects into template slots. start prepares that frame if it is not
 * ready, then schedulePlay sets the timers and tweens, which hang on one lifetime so that
 * cancelPlay can drop them at once. onEnd either loops or calls stop, which applies the finish
 * state, may hand the borrowed objects back and runs the callback. Image numbers in the document
 * count from 1.
 */
#include "ui/components/comp_anim_player.h"

#include <cmath>
#include <utility>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/transition/transition.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/screenhelper.h"
#include "ui/components/anim_document.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::Affine;
using platform::display::Group;
using platform::display::GroupPtr;
using platform::display::ObjectPtr;
using platform::display::Point;
using platform::transition::Property;
using util::gfxutil::ContentArea;

const qvlib::logging::GlobalLog& globalLog() { return qvlib::logging::log(); }

double num(const Value& record, const char* key, double fallback) {
    return qvlib::numberOr(qvlib::member(record, key), fallback);
}

// a / b, or 1 when b is no size (an empty object keeps its scale).
double ratio(double a, double b) { return std::abs(b) > 1e-9 ? a / b : 1; }

// A template or composition box: an empty group of a given size whose content area is that box
// around its centre.
class Box : public Group, public util::gfxutil::ContentAreaSource {
public:
    Box(double width, double height) : width_(width), height_(height) {}
    // The group has no content to measure, so the area comes from two opposite corners of the box.
    // A box of 100 by 50 at scale 2 gives 200 by 100; the absolute value keeps the size positive
    // when the box is mirrored.
    ContentArea getContentArea() const override {
        const Point a = localToContent({-width_ / 2, -height_ / 2});
        const Point b = localToContent({width_ / 2, height_ / 2});
        return {(a.x + b.x) / 2, (a.y + b.y) / 2, std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

private:
    double width_;
    double height_;
};

ContentArea areaOf(const ObjectPtr& object) { return util::gfxutil::getContentArea(object).value_or(ContentArea{}); }

// The length of the transformed unit axis, so the sign of a mirrored scale is lost. With a = 0 and
// b = 2 the scale is 2 and rotationOf gives 90 degrees.
double xScaleOf(const Affine& t) { return std::hypot(t.a, t.b); }
double yScaleOf(const Affine& t) { return std::hypot(t.c, t.d); }
double rotationOf(const Affine& t) { return std::atan2(t.b, t.a) * 180 / M_PI; }

// Moves the object into the group, keeping its place, size and turn on the screen.
void moveKeepingPlace(Group& into, const ObjectPtr& object) {
    // Place and transform are read before the insert, because afterwards the object already hangs
    // under the new parent.
    const Point where = object->parent() ? object->parent()->localToContent({object->x, object->y})
                                         : Point{object->x, object->y};
    const Affine before = object->contentTransform();
    into.insert(object);
    const Affine parent = into.contentTransform();
    const Point local = into.contentToLocal(where);
    object->x = local.x;
    object->y = local.y;
    // An object shown at scale 2 that enters a group shown at 0.5 needs 2 / 0.5 = 4. The old sign
    // is put back, since the measured scales carry none.
    object->xScale = ratio(xScaleOf(before), xScaleOf(parent)) * (object->xScale < 0 ? -1 : 1);
    object->yScale = ratio(yScaleOf(before), yScaleOf(parent)) * (object->yScale < 0 ? -1 : 1);
    object->rotation = rotationOf(before) - rotationOf(parent);
}

const std::pair<const char*, Property> tweenTargets[] = {
    {"x", Property::x},         {"y", Property::y},         {"xScale", Property::xScale},
    {"yScale", Property::yScale}, {"rotation", Property::rotation}, {"alpha", Property::alpha},
    {"width", Property::width}, {"height", Property::height},
};

// The platform tween of a tween record's params, its delay the record's timestamp unless the
// params give one; every time scaled by the speed.
platform::transition::Params tweenOf(const Value& params, double timestamp, double speed) {
    platform::transition::Params tween;
    // Speed multiplies times, so a larger value plays slower: at 1.5 a tween of 300 at timestamp
    // 200 runs for 450 after a delay of 300.
    tween.time = num(params, "time", tween.time) * speed;
    tween.delay = num(params, "delay", timestamp) * speed;
    if (const auto easing = platform::transition::easing::byName(qvlib::stringField(params, "transition"))) {
        tween.easing = easing;
    }
    for (const auto& [key, property] : tweenTargets) {
        if (const auto target = qvlib::numberField(params, key)) tween.to.emplace_back(property, *target);
    }
    return tween;
}

// The tween of `image` that ends last among those `holds` accepts (the first on a tie; one ending
// at 0 or before never counts), or nullptr.
Value* lastEnding(Value& tweens, std::size_t image, bool (*holds)(const Value& params)) {
    Value* found = nullptr;
    double latest = 0;
    for (Value& tween : tweens) {
        const Value& params = qvlib::member(tween, "params");
        if (num(tween, "id", 0) != static_cast<double>(image) || !holds(params)) continue;
        const double end = num(tween, "timestamp", 0) + num(params, "time", 0);
        if (end > latest) {
            latest = end;
            found = &tween;
        }
    }
    return found;
}

bool isMove(const Value& params) { return params.contains("x"); }
// A tween that changes both place and scale counts as a move, so the two searches never return the
// same tween.
bool isScale(const Value& params) { return params.contains("xScale") && !params.contains("x"); }

}  // namespace

std::shared_ptr<CompAnimPlayer> CompAnimPlayer::create(const Value& options, Group* parent) {
    const auto view = Group::create(parent);
    const auto player = view->own(std::shared_ptr<CompAnimPlayer>(new CompAnimPlayer()));
    player->group_ = view;
    player->lifetime_.bindTo(*view);
    player->takeOptions(options);
    if (const Value& layout = qvlib::member(options, "layout"); layout.is_string()) {
        ui::common::screenhelper::placeAt(*view, layout.get<std::string>());
    } else if (layout.is_object() && parent) {
        // An inline layout (a server layout's element) places the player inside its parent.
        const pellux::widgets::ParentSize size(parent);
        const Value place = pellux::layouts::LayoutManager::getInstance().getDataFor(layout, &size);
        view->x = qvlib::numberField(place, "x").value_or(0);
        view->y = qvlib::numberField(place, "y").value_or(0);
    }
    util::destroyOnRemoval(*view, player);
    return player;
}

void CompAnimPlayer::takeOptions(const Value& options) {
    document_ = anim_document::load(qvlib::member(options, "anim_src"));
    speed_ = num(options, "speed", defaultSpeed);
    const auto flag = [&options](const char* key, bool fallback) {
        const Value& value = qvlib::member(options, key);
        return value.is_boolean() ? value.get<bool>() : fallback;
    };
    autoClearTemplates_ = flag("autoClearTemplates", true);
    ignoreTemplatesMemento_ = flag("ignoreTemplatesMemento", false);
    relativeToTemplate_ = flag("relativeToTemplate", false);
    const Value& templates = records("templates");
    if (relativeToTemplate_ && document_ && templates.size() != 1) {
        globalLog().err("RELATIVE TO TEMPLATE EXPECTED 1 TEMPLATE REFERENCE GOT " + std::to_string(templates.size()));
    }
}

const Value& CompAnimPlayer::records(const char* field) const {
    static const Value none;
    return document_ ? qvlib::member(*document_, field) : none;
}

double CompAnimPlayer::duration() const { return document_ ? num(*document_, "duration", 0) : 0; }

double CompAnimPlayer::getLength() const { return duration() * speed_; }

std::vector<std::string> CompAnimPlayer::getImageList() const {
    std::vector<std::string> sources;
    const Value& images = records("images");
    if (!images.is_array()) return sources;
    for (const Value& image : images) {
        if (qvlib::stringField(image, "type") == "image") sources.push_back(qvlib::stringField(image, "src"));
    }
    return sources;
}

GroupPtr CompAnimPlayer::getImage(std::size_t index) const {
    return index >= 1 && index <= images_.size() ? images_[index - 1].frame : nullptr;
}

void CompAnimPlayer::load() {
    cancelPlay();
    const auto view = getViewObject();
    const Value& images = records("images");
    if (!view || !images_.empty() || !images.is_array()) return;
    for (const Value& record : images) {
        // 0 stands for the view itself. Any other parent is looked up among the images built so
        // far, so its record must come before its children's.
        const auto parentId = static_cast<std::size_t>(num(record, "parentid", 0));
        Group* parent = parentId == 0 ? view.get() : images_[parentId - 1].content.get();
        // Each image is two nested groups: the frame takes the position, scale, turn and tweens,
        // while the content inside it takes the pivot offset and any bound object.
        Built built;
        built.frame = Group::create(parent);
        const std::string type = qvlib::stringField(record, "type");
        if (type == "image") {
            built.content = Group::create(built.frame.get());
            if (const auto picture = pellux::common::Assets::getInstance().getImage(qvlib::stringField(record, "src"))) {
                built.content->insert(picture);
                picture->x = picture->y = 0;
            }
        } else {
            built.content = std::make_shared<Box>(num(record, "width", 0), num(record, "height", 0));
            built.frame->insert(built.content);
        }
        built.frame->isVisible = false;
        built.startVisibility = num(record, "startVisibility", 0);
        // Without an end time the image lasts the whole play: schedulePlay sets a hide timer only
        // for an end before the duration.
        built.endVisibility = num(record, "endVisibility", duration());
        images_.push_back(std::move(built));
    }
    stackInReverse();
}

// toFront in reverse order leaves the first record on top among siblings: of three, the third is
// raised, then the second, then the first.
void CompAnimPlayer::stackInReverse() {
    for (auto it = images_.rbegin(); it != images_.rend(); ++it) it->frame->toFront();
}

void CompAnimPlayer::applyStartFrame() {
    const Value& list = records("images");
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const Value& record = list[i];
        Built& image = images_[i];
        image.frame->alpha = num(record, "alpha", 1);
        image.frame->xScale = num(record, "xScale", 1);
        image.frame->yScale = num(record, "yScale", 1);
        if (const Value& blend = qvlib::member(record, "blendMode"); blend.is_string()) {
            image.frame->tags["blendMode"] = blend.get<std::string>();
        }
        const auto xReference = qvlib::numberField(record, "xReference");
        const auto yReference = qvlib::numberField(record, "yReference");
        if (xReference && yReference) {
            // The frame's origin is the pivot: the image turns and scales about it.
            image.content->x = -*xReference;
            image.content->y = -*yReference;
        }
        image.frame->rotation = num(record, "rotation", 0);
        image.frame->x = num(record, "x", 0);
        image.frame->y = num(record, "y", 0);
        image.frame->isVisible = image.startVisibility <= 0;
    }
}

void CompAnimPlayer::applyFinishFrame() {
    if (!finish_.is_array()) return;
    for (std::size_t i = 0; i < finish_.size() && i < images_.size(); ++i) {
        const Value& record = finish_[i];
        // Null entries, such as the padding from retargetEaseOut, leave their image as the tweens
        // left it; so does each missing field below, apart from the blend mode, which falls back
        // to normal.
        if (!record.is_object()) continue;
        auto& frame = *images_[i].frame;
        frame.alpha = num(record, "alpha", frame.alpha);
        frame.xScale = num(record, "xScale", frame.xScale);
        frame.yScale = num(record, "yScale", frame.yScale);
        frame.x = num(record, "x", frame.x);
        frame.y = num(record, "y", frame.y);
        frame.rotation = num(record, "rotation", frame.rotation);
        const std::string blend = qvlib::stringField(record, "blendMode");
        frame.tags["blendMode"] = blend.empty() ? "normal" : blend;
        // At a duration of 1000 an image that ends at 800 is hidden here, and one shown from the
        // start without an end time stays visible.
        frame.isVisible = images_[i].startVisibility <= duration() && duration() <= images_[i].endVisibility;
    }
}

// The order matters: old objects are given back first, running timers are dropped, and the slots
// stand in their opening state before bindTemplates measures them.
void CompAnimPlayer::setStartFrame(const Bindings& bindings) {
    clearTemplates();
    cancelPlay();
    applyStartFrame();
    stackInReverse();
    // Working copies: retargetEaseOut rewrites them for the bound objects, and the next
    // setStartFrame starts again from the document.
    finish_ = records("finish");
    tweens_ = records("tweens").is_array() ? records("tweens") : Value::array();
    bindTemplates(bindings);
    framePrepared_ = true;
}

void CompAnimPlayer::bindTemplates(const Bindings& bindings) {
    const Value& templates = records("templates");
    if (!templates.is_object()) return;
    for (const auto& [name, index] : templates.items()) {
        const auto slot = static_cast<std::size_t>(qvlib::numberOr(index, 0));
        const auto binding = bindings.find(name);
        if (binding == bindings.end() || !binding->second.obj || binding->second.obj->_quorvel_object_removed() ||
            slot < 1 || slot > images_.size()) {
            globalLog().warn("THIS TEMPLATE WILL NOT BE SET IN THE ANIMATION:", name);
            continue;
        }
        const ObjectPtr& object = binding->second.obj;
        const auto parent = object->parent() ? std::static_pointer_cast<Group>(object->parent()->shared_from_this())
                                             : nullptr;
        // Recorded before bind, which changes parent, place and scale; giveBack needs the old
        // values. An object that had no parent is not put back later, as there is nowhere to
        // insert it.
        bound_.push_back({object, parent, object->x, object->y, object->alpha, object->xScale, object->yScale,
                          object->rotation, object->isVisible, object->referencePoint()});
        bind(name, images_[slot - 1], binding->second);
        // After bind, because in relative mode bind moves and scales the view through which the
        // target is converted to local coordinates.
        if (binding->second.easeOut) retargetEaseOut(slot, images_[slot - 1], *binding->second.easeOut);
        object->isVisible = true;
    }
}

void CompAnimPlayer::bind(const std::string& name, const Built& slot, const Binding& binding) {
    const ObjectPtr& object = binding.obj;
    if (relativeToTemplate_) {
        const auto view = getViewObject();
        const ContentArea target = areaOf(object), own = areaOf(slot.content);
        // The whole animation adapts to the object: if the object is 200 wide and the slot 100,
        // the view's scale doubles.
        view->xScale *= ratio(target.dx, own.dx);
        view->yScale *= ratio(target.dy, own.dy);
        if (!view->parent()) {
            globalLog().err("not supported, need a parent", name);
        } else {
            // Measured after the scaling, which shifts the slot. The view moves by the gap between
            // slot and object on the screen, so the slot's origin lands on the object's.
            const Point from = slot.content->localToContent({0, 0});
            const Point to = object->localToContent({0, 0});
            const Point origin = view->parent()->localToContent({view->x, view->y});
            const Point moved = view->parent()->contentToLocal({origin.x + to.x - from.x, origin.y + to.y - from.y});
            view->x = moved.x;
            view->y = moved.y;
        }
        moveKeepingPlace(*slot.content, object);
    } else if (binding.easeIn) {
        const ContentArea target = areaOf(object), own = areaOf(slot.content);
        // The slot's frame takes the object's present size, so the animation starts from how large
        // the object looks now. It is scaled before the move, because moveKeepingPlace works from
        // the group's final scale.
        slot.frame->xScale *= ratio(target.dx, own.dx);
        slot.frame->yScale *= ratio(target.dy, own.dy);
        moveKeepingPlace(*slot.content, object);
    } else {
        // Snaps into the slot, measured where it now lies, so that it covers the slot's box.
        slot.content->insert(object);
        object->x = object->y = 0;
        const ContentArea area = areaOf(object), own = areaOf(slot.content);
        // A slot showing 120 wide and an object showing 60 give a factor of 2. Both are measured
        // under the same parent scale, so that scale cancels out.
        object->xScale *= ratio(own.dx, area.dx);
        object->yScale *= ratio(own.dy, area.dy);
    }
}

void CompAnimPlayer::retargetEaseOut(std::size_t index, const Built& slot, const ContentArea& target) {
    const Value& record = records("images")[index - 1];
    // For slot 3 of an empty list this fills up to three entries, so index 2 exists;
    // applyFinishFrame passes over the null ones.
    if (!finish_.is_array()) finish_ = Value::array();
    while (finish_.size() < index) finish_.push_back(nullptr);
    Value& finish = finish_[index - 1];
    if (!finish.is_object()) finish = Value::object();
    // The scale is relative to the recorded size: a target 150 wide for a record of 100 gives 1.5,
    // and a record of no width gives 1.
    finish["xScale"] = ratio(target.dx, num(record, "width", 0));
    finish["yScale"] = ratio(target.dy, num(record, "height", 0));
    const Point at = slot.frame->parent() ? slot.frame->parent()->contentToLocal({target.x, target.y})
                                          : Point{target.x, target.y};
    finish["x"] = at.x;
    finish["y"] = at.y;
    // Redirecting the last move and the last scale lets the image travel to the target instead of
    // jumping there when the finish state is applied; earlier steps run as recorded.
    Value* move = lastEnding(tweens_, index, isMove);
    Value* scale = lastEnding(tweens_, index, isScale);
    if (!move || !scale) return;
    (*scale)["params"]["xScale"] = finish["xScale"];
    (*scale)["params"]["yScale"] = finish["yScale"];
    (*move)["params"]["x"] = at.x;
    (*move)["params"]["y"] = at.y;
}

void CompAnimPlayer::start(std::function<void()> onComplete, const Bindings& bindings, bool loop) {
    loop_ = loop;
    // An empty callback leaves an earlier one in force.
    if (onComplete) onComplete_ = std::move(onComplete);
    // A frame prepared by setStartFrame keeps its own bindings, and the ones given here are not
    // used. The flag is cleared below, so the next start prepares afresh.
    if (!framePrepared_) {
        if (!records("templates").empty() && bindings.empty()) globalLog().warn("NOT TEMPLATES GIVEN WHEN NEEDED");
        setStartFrame(bindings);
    }
    schedulePlay();
    framePrepared_ = false;
}

void CompAnimPlayer::schedulePlay() {
    lifetime_.performWithDelay(getLength(), *this, &CompAnimPlayer::onEnd);
    for (std::size_t i = 0; i < images_.size(); ++i) {
        if (images_[i].startVisibility >= 0) {
            lifetime_.performWithDelay(images_[i].startVisibility * speed_, *this, &CompAnimPlayer::show, i, true);
        }
        if (images_[i].endVisibility < duration()) {
            lifetime_.performWithDelay(images_[i].endVisibility * speed_, *this, &CompAnimPlayer::show, i, false);
        }
    }
    for (const Value& tween : tweens_) {
        const auto image = getImage(static_cast<std::size_t>(num(tween, "id", 0)));
        if (!image) continue;
        const Value& params = qvlib::member(tween, "params");
        tweenIds_.push_back(lifetime_.to(image, tweenOf(params, num(tween, "timestamp", 0), speed_)));
    }
}

void CompAnimPlayer::show(std::size_t index, bool visible) { images_[index].frame->isVisible = visible; }

void CompAnimPlayer::onEnd() {
    // A loop of no length would come round again at once, for ever: it ends instead.
    if (!loop_ || getLength() <= 0) {
        stop();
        return;
    }
    // A new round resets the frames but does not bind again, so the objects stay in their slots
    // and the redirected tweens still apply.
    cancelPlay();
    applyStartFrame();
    stackInReverse();
    schedulePlay();
}

void CompAnimPlayer::stop() {
    cancelPlay();
    applyFinishFrame();
    loop_ = false;
    if (autoClearTemplates_ && !ignoreTemplatesMemento_) clearTemplates();
    // The callback may remove the view, and with it this player: the view is kept until it returns.
    const auto keep = getViewObject();
    // Called through a copy, so a callback that starts the player with a new callback does not
    // replace the function while it runs.
    if (const auto callback = onComplete_) callback();
}

void CompAnimPlayer::pause() {
    for (const auto id : tweenIds_) lifetime_.pause(id);
}

void CompAnimPlayer::resume() {
    for (const auto id : tweenIds_) lifetime_.resume(id);
}

void CompAnimPlayer::cancelPlay() {
    lifetime_.cancelAll();
    tweenIds_.clear();
}

void CompAnimPlayer::clearTemplates() {
    // The list is emptied before objects are handed back, so each is given back once even if this
    // is entered again meanwhile.
    auto bound = std::move(bound_);
    bound_.clear();
    for (const auto& borrowed : bound) giveBack(borrowed);
}

// Forgets the objects without giving them back: they stay in their slots, and a later
// clearTemplates leaves them alone.
void CompAnimPlayer::clearReferenceTemplateList() { bound_.clear(); }

void CompAnimPlayer::giveBack(const Borrowed& borrowed) {
    const auto parent = borrowed.parent.lock();
    if (!parent || parent->_quorvel_object_removed() || borrowed.obj->_quorvel_object_removed()) return;
    auto& object = *borrowed.obj;
    parent->insert(borrowed.obj);
    // Only a changed reference point is set again: setting it anchors a group to that point of
    // its bounds, which moves a group whose content stands round its origin (a card given back to
    // its slot would stand with its top-left corner on the slot's centre).
    if (object.referencePoint() != borrowed.reference) object.setReferencePoint(borrowed.reference);
    // Set after the insert and the reference point: the values are in the old parent's
    // coordinates, and changing the reference point can move the object.
    object.x = borrowed.x;
    object.y = borrowed.y;
    object.alpha = borrowed.alpha;
    object.xScale = borrowed.xScale;
    object.yScale = borrowed.yScale;
    object.rotation = borrowed.rotation;
    object.isVisible = borrowed.isVisible;
}

void CompAnimPlayer::exit() {
    // Leaves without the finish state and without the callback, unlike stop.
    cancelPlay();
    if (!ignoreTemplatesMemento_) clearTemplates();
}

}  // namespace ui::components
