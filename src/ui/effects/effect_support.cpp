/*
 * Prepares what a card effect needs before it plays and removes objects afterwards. An effect can
 * check its document with documentWith and its images with imagesPresent, then get a player from
 * makePlayer. Both checks log what is lacking and report it through the return value, so the
 * effect decides how to go on.
 */
#include "ui/effects/effect_support.h"

#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"
#include "ui/components/anim_document.h"
#include "util/util.h"

namespace ui::effects::effect_support {

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("EFFECTS"); }

Value documentWith(const std::string& effect, const std::string& path, const std::vector<std::string>& templates) {
    // A path without a skin mapping is loaded as it stands.
    const std::string source = util::getAnimationSrc(path).value_or(path);
    auto document = components::anim_document::load(source);
    if (!document) {
        logger().warn(effect + ": no playable animation document", source);
        return nullptr;
    }
    const Value& slots = qvlib::member(*document, "templates");
    for (const auto& name : templates) {
        // The object test comes first, so a document without "templates" is reported as lacking
        // the first name asked for. With no names asked for, the loop passes.
        if (!slots.is_object() || !slots.contains(name)) {
            logger().warn(effect + ": the animation document lacks the template " + name, source);
            return nullptr;
        }
    }
    return std::move(*document);
}

bool imagesPresent(const std::string& effect, const std::vector<std::string>& paths) {
    // The loop does not stop at the first gap, so one call logs all the missing images.
    bool all = true;
    for (const auto& path : paths) {
        if (qvlib::display::AutoHD::getInstance().imageExists(path)) continue;
        logger().warn(effect + ": missing image", path);
        all = false;
    }
    return all;
}

std::shared_ptr<components::CompAnimPlayer> makePlayer(const Value& document, platform::display::Group* parent,
                                                       bool restoresTemplates) {
    const auto player = components::CompAnimPlayer::create(
        {{"anim_src", document}, {"speed", components::CompAnimPlayer::defaultSpeed},
         {"autoClearTemplates", restoresTemplates}},
        parent);
    const auto view = player->getViewObject();
    if (!parent) {
        platform::display::Stage::getInstance().root().insert(view);
        view->x = platform::display::Stage::contentWidth / 2;
        view->y = platform::display::Stage::contentHeight / 2;
    }
    player->load();
    // The caller has to make the view visible when the effect begins.
    view->isVisible = false;
    return player;
}

void remove(const platform::display::ObjectPtr& object) {
    // The removed flag is tested so that a second call on the same object does nothing.
    if (object && !object->_quorvel_object_removed()) object->removeSelf();
}

}  // namespace ui::effects::effect_support
