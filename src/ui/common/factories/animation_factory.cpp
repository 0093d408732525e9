#include "ui/common/factories/animation_factory.h"

#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"

namespace ui::common::factories::animation_factory {

namespace {

// "server_anim": a loaded player of the backend model's document named by the entry's
// `animation`, at speed 1.2 over the whole screen; it loops from the start with `autoStart`.
// The entry may give `anim_src`, `speed` and `layout` itself.
factory::Built serverAnim(const Value& entry, const platform::display::GroupPtr& parent) {
    Value preset = {{"layout", "default.center"}, {"speed", 1.2}};
    const auto document = server::MetadataManager::getInstance().getNamedAnimation(qvlib::member(entry, "animation"));
    if (document) preset["anim_src"] = *document;
    return buildComponent("ui.components.comp_anim_player", preset, entry, parent);
}

}  // namespace

void decorate(ElementRegistry& registry) { registry["server_anim"] = &serverAnim; }

}  // namespace ui::common::factories::animation_factory
