// The animation player: plays one animation document, a timeline of images with start values,
// visibility windows, tweens and a finish frame, with template slots into which callers place
// their own display objects for the length of the play and from which they get them back.
//
// Document (see anim_document.h for where it comes from): `duration` (ms), `images` (records of
// `type` "image" with `src`, "template" or "composition" with `width` and `height`; `parentid` 0
// for the player itself or the 1-based index of an earlier image; start values `alpha`, `xScale`,
// `yScale`, `rotation` and `x`, `y` from the parent's centre; `startVisibility`, `endVisibility`;
// optional pivot `xReference`, `yReference` from the centre; optional `blendMode`), `tweens`
// ({`id`, `timestamp`, `params` with `time`, `delay`, `transition` and the targets}), `finish`
// (record i for image i) and `templates` (slot name → image index). Every time is multiplied by
// the speed.
//
// The player is owned by its view: removing the view ends the play without a callback (objects
// still bound are removed with it unless `exit` gave them back first).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "util/gfxutil.h"

namespace ui::components {

class CompAnimPlayer {
public:
    static constexpr double defaultSpeed = 1.15;

    // How a caller's object takes a template slot.
    struct Binding {
        platform::display::ObjectPtr obj;
        // Takes the object over where it stands: the slot is scaled to the object, which then
        // moves with the slot; otherwise the object snaps into the slot.
        bool easeIn = false;
        // Where the slot ends the play (content coordinates): the slot's finish frame and its last
        // move and scale tweens are retargeted there, for this play only.
        std::optional<util::gfxutil::ContentArea> easeOut;

        Binding() = default;
        template <typename Object>
        Binding(std::shared_ptr<Object> object) : obj(std::move(object)) {}  // NOLINT: a bare object snaps
    };
    using Bindings = std::map<std::string, Binding>;

    // Options: `layout` (a layout id), `anim_src` (a document record, or the path of a document
    // file), `speed` (1.15), `autoClearTemplates` (true: `stop` gives the bound objects back),
    // `ignoreTemplatesMemento` (false; true: neither `stop` nor `exit` gives them back),
    // `relativeToTemplate` (false; true: the whole play is moved and scaled onto the object bound
    // to its single slot). The handle shares the ownership of the view.
    static std::shared_ptr<CompAnimPlayer> create(const Value& options, platform::display::Group* parent = nullptr);

    platform::display::GroupPtr getViewObject() const { return group_.lock(); }

    // Cancels what runs and builds the document's images; call once, before anything else.
    void load();
    // Gives back the earlier bindings, applies the start frame and binds the slots; the next
    // `start` then plays from this frame.
    void setStartFrame(const Bindings& bindings = {});
    // Plays the timeline. A callback replaces the stored one (none keeps it); it runs at the end
    // and on `stop`. A looping play restarts at every end, without the callback, until `stop`.
    void start(std::function<void()> onComplete = nullptr, const Bindings& bindings = {}, bool loop = false);
    // Ends at once in the finish frame, gives the bound objects back (see the options) and calls
    // the callback.
    void stop();
    // Pause and resume the motion only: visibility changes and the end keep their times.
    void pause();
    void resume();
    // duration × speed, in ms (0 without a usable document).
    double getLength() const;
    // The `src` of every "image" of the document, in order; also before `load`.
    std::vector<std::string> getImageList() const;
    // Gives every bound object back and forgets the bindings.
    void clearTemplates();
    // Forgets the bindings; the objects stay where the play left them.
    void clearReferenceTemplateList();
    void update() {}
    void enter() {}
    // Cancels the play and, unless `ignoreTemplatesMemento`, gives the bound objects back; no
    // callback.
    void exit();
    void destroy() { exit(); }

    // The built image of a 1-based document index (the object its tweens move), or nullptr.
    platform::display::GroupPtr getImage(std::size_t index) const;

private:
    CompAnimPlayer() = default;

    // One built image: `frame` takes the record's values and tweens, `content` (offset by the
    // pivot) holds the picture, the slotted object and the child images.
    struct Built {
        platform::display::GroupPtr frame;
        platform::display::GroupPtr content;
        double startVisibility = 0;
        double endVisibility = 0;
    };
    // A bound object and what it had before the player took it.
    struct Borrowed {
        platform::display::ObjectPtr obj;
        std::weak_ptr<platform::display::Group> parent;
        double x, y, alpha, xScale, yScale, rotation;
        bool isVisible;
        platform::display::ReferencePoint reference;
    };

    void takeOptions(const Value& options);
    void cancelPlay();
    void applyStartFrame();
    void applyFinishFrame();
    void stackInReverse();
    void bindTemplates(const Bindings& bindings);
    void bind(const std::string& name, const Built& slot, const Binding& binding);
    void retargetEaseOut(std::size_t index, const Built& slot, const util::gfxutil::ContentArea& target);
    void schedulePlay();
    void onEnd();
    void show(std::size_t index, bool visible);
    void giveBack(const Borrowed& borrowed);
    double duration() const;
    const Value& records(const char* field) const;

    std::optional<Value> document_;
    // This play's finish and tween records: the document's, with the retargets of `easeOut`.
    Value finish_;
    Value tweens_;
    double speed_ = defaultSpeed;
    bool autoClearTemplates_ = true;
    bool ignoreTemplatesMemento_ = false;
    bool relativeToTemplate_ = false;
    bool loop_ = false;
    bool framePrepared_ = false;
    std::vector<Built> images_;
    std::vector<Borrowed> bound_;
    std::vector<platform::runtime::Lifetime::Id> tweenIds_;
    std::function<void()> onComplete_;
    std::weak_ptr<platform::display::Group> group_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
