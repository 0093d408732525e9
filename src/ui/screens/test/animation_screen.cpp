#include "ui/screens/test/animation_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "util/util.h"

namespace ui::screens::test {

using platform::display::Stage;

std::vector<std::string> AnimationScreen::deckFullAnimations() {
    std::vector<std::string> ids;
    const auto model = server::MetadataManager::getInstance().getMetadata();
    if (!model) return ids;
    const Value& animations = qvlib::member(*model, "animations");
    if (!animations.is_array()) return ids;
    for (const Value& entry : animations) {
        const std::string id = qvlib::stringField(entry, "id");
        if (id.starts_with(loggedPrefix)) ids.push_back(id);
    }
    return ids;
}

std::shared_ptr<AnimationScreen> AnimationScreen::create() {
    auto& log = qvlib::logging::getLogger("DEVSCREEN");
    for (const auto& id : deckFullAnimations()) log.info("animation:", id);
    auto screen = std::make_shared<AnimationScreen>();
    // A dark ground, so that the play stands out from the black around the design surface.
    const auto& view = screen->getView();
    platform::display::newRect(view.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2, Stage::contentWidth,
                               Stage::contentHeight)
        ->setFillColor(0.12f, 0.12f, 0.16f);
    return screen;
}

void AnimationScreen::enter() {
    if (entered_) return;
    entered_ = true;
    // The screen's view stands at the middle of the screen, and so does the player.
    player_ = components::CompAnimPlayer::create(
        {{"anim_src", util::getAnimationSrc(std::string(document)).value_or(document)}, {"speed", speed}}, getView().get());
    player_->load();
    // A looping play ends only when stopped; the player then goes, else it goes with the screen.
    const std::weak_ptr<components::CompAnimPlayer> weak = player_;
    player_->start(lifetime_.guard([this, weak] {
                       if (const auto player = weak.lock())
                           if (const auto view = player->getViewObject())
                               util::onNextTick(lifetime_, [view] { view->removeSelf(); });
                   }),
                   {}, true);
}

}  // namespace ui::screens::test
