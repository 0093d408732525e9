// The animation player for one animation document (a record, or the path of a document file in
// the resources). The timeline itself is played by the common components; until they exist the
// player shows the objects bound to the document's templates at its centre for the length of
// the document and then gives them back and calls the completion callback. The player is owned by
// its view: it lives exactly as long as the view, and removing the view ends the play.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::components {

class CompAnimPlayer {
public:
    static constexpr double defaultSpeed = 1.15;

    // Options: `layout`, `anim_src`, `speed`. The handle shares the ownership of the view.
    static std::shared_ptr<CompAnimPlayer> create(const Value& options);

    // The player's display object; removing it ends the play without a callback.
    platform::display::GroupPtr getViewObject() const { return group_.lock(); }
    void load() { loaded_ = true; }
    // Plays the document once; `templates` maps a template name to the object taking its place.
    void start(std::function<void()> onComplete,
               const std::map<std::string, platform::display::ObjectPtr>& templates = {});
    // duration × speed, in ms.
    double getLength() const;

private:
    CompAnimPlayer() = default;
    void finish();
    void giveBack();

    Value document_;
    double speed_ = defaultSpeed;
    bool loaded_ = false;
    std::weak_ptr<platform::display::Group> group_;
    platform::runtime::Lifetime::Id endTimer_ = 0;
    std::function<void()> onComplete_;
    struct Borrowed {
        platform::display::ObjectPtr object;
        std::weak_ptr<platform::display::DisplayObject> parent;
        double x, y;
    };
    std::vector<Borrowed> borrowed_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
