/*
 * Runs the quest tap component with groups of enemies that follow each other without end. enter()
 * subscribes to the component's clicks and brings in a group; onClick() kills the enemies each
 * click names and, once the click reports all dead, calls spawnNext() for the next group. exit()
 * takes the subscription back.
 */
#include "ui/screens/dev/tapgame_screen.h"

#include <string>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"

namespace ui::screens::dev {

namespace {
using platform::display::Stage;
}  // namespace

std::shared_ptr<TapGameScreen> TapGameScreen::create() {
    auto screen = std::make_shared<TapGameScreen>();
    screen->build();
    return screen;
}

// The view's origin is the centre of the design area, and so is the background's.
void TapGameScreen::build() {
    const auto& view = getView();
    const auto background = platform::display::Group::create(view.get());
    auto fill = platform::display::newRect(background.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                           Stage::contentWidth, Stage::contentHeight);
    fill->setFillColor(0.1f, 0.16f, 0.12f);
    qvlib::display::newTextFixed(view.get(), "Tap game", 0, -225, std::nullopt, std::nullopt, "", 18, "center");
    components::CompQuestClickable::Options options;
    options.layout = Value();  // stays at the background's centre
    options.parent = background;
    game_ = components::CompQuestClickable::create(options);
    // The handler is filed under the event's name with "Handler" appended, so the two must stay in
    // step.
    listener_.setHandler(std::string(components::CompQuestClickable::clickEvent) + "Handler",
                         [this](qvlib::EventDispatcher&, const Value& click) { onClick(click); });
}

void TapGameScreen::enter() {
    if (!game_) return;
    // Subscribed before the first group comes in, so no click on it goes unheard.
    listener_.subscribeTo(*game_, components::CompQuestClickable::clickEvent);
    game_->enter();
    spawnNext();
}

void TapGameScreen::exit() {
    if (!game_) return;
    listener_.unsubscribeFrom(*game_);
    game_->exit();
}

void TapGameScreen::spawnNext() {
    const std::size_t count = groupSizes[nextGroup_];
    // Steps through 4, 2, 1, 3 and back to 4. enter() does not reset the index, so a return to the
    // screen goes on with the next group.
    nextGroup_ = (nextGroup_ + 1) % groupSizes.size();
    qvlib::logging::getLogger("QUESTS").info("tap game: a group of", count, "comes in");
    std::vector<std::string> images;
    // File numbers count from 1: a group of two uses dev_enemy_1.png and dev_enemy_2.png.
    for (std::size_t i = 1; i <= count; ++i) images.push_back("assets/gfx/quest/dev_enemy_" + std::to_string(i) + ".png");
    game_->resetEnemies();
    game_->spawnEnemies(images);
}

void TapGameScreen::onClick(const Value& click) {
    const double rating = click.value("tapRating", 0.0);
    qvlib::logging::getLogger("QUESTS").info("questClick rating", rating);
    for (const Value& enemy : click.value("enemies", Value::array()))
        game_->killEnemy(enemy.value("id", util::Id{0}), rating);
    if (click.value("allDead", false)) spawnNext();
}

}  // namespace ui::screens::dev
