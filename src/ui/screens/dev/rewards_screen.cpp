/*
 * Plays a fixed list of result effects one after another in an endless loop. enter() starts at the
 * first step, play() builds and starts that step's effect, and the effect's completion leads
 * through a pause to next(), which clears the views, advances the index and calls play() again.
 * The delayed call runs through lifetime_, which exit() cancels to stop the loop.
 */
#include "ui/screens/dev/rewards_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;

// A string step is its own title. A record shows its type, so the autosell card reads "Card (card
// pool full)"; a record without a type starts from an empty title.
std::string titleOf(const Value& step) {
    if (step.is_string()) return step.get<std::string>();
    std::string title = step.value("type", "");
    if (step.value("autosell", false)) title += " (card pool full)";
    return title;
}

}  // namespace

std::vector<Value> RewardsScreen::steps() {
    return {"victory",
            "defeat",
            "draw",
            {{"type", "Money"}, {"amount", 150}, {"animation", "reward_get_gold"}},
            {{"type", "Gems"}, {"amount", 5}, {"animation", "reward_get_gems"}},
            {{"type", "ManaPotion"}, {"amount", 1}, {"animation", "reward_get_manapotion"}},
            {{"type", "StaminaPotion"}, {"amount", 1}, {"animation", "reward_get_staminapotion"}},
            {{"type", "BoosterToken"}, {"amount", 1}, {"animation", "reward_get_token"}},
            {{"type", "Card"}, {"card", "ct3"}, {"animation", "reward_get_card"}},
            {{"type", "Card"}, {"card", "ct4"}, {"animation", "reward_get_card"}, {"autosell", true}},
            {{"type", "Cardpiece"}, {"card", "ct5"}, {"animation", "reward_get_card"}}};
}

std::shared_ptr<RewardsScreen> RewardsScreen::create() {
    auto screen = std::make_shared<RewardsScreen>();
    screen->build();
    return screen;
}

// The view's origin is the centre of the design area.
void RewardsScreen::build() {
    auto* view = getView().get();
    auto background = platform::display::newRect(view, -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.1f, 0.12f, 0.18f);
    title_ = qvlib::display::newTextFixed(view, "", 0, 0, std::nullopt, std::nullopt, "", 18, "center");
    title_->y = -Stage::contentHeight / 2 + 30;
    lifetime_.bindTo(*this);
}

void RewardsScreen::enter() {
    step_ = 0;
    play();
}

void RewardsScreen::exit() {
    // Cancelled before the effects exit, so that a pending pause does not go on to next().
    lifetime_.cancelAll();
    if (banner_) banner_->exit();
    if (reveal_) reveal_->exit();
}

void RewardsScreen::play() {
    // Copied, because steps() returns a temporary list and a reference to its element would
    // dangle.
    const Value step = steps()[step_];
    title_->changeText(titleOf(step));
    // The effects place themselves on the screen's centre, so they sit in the screen itself.
    const auto screen = std::static_pointer_cast<platform::display::Group>(shared_from_this());
    // Takes whatever arguments come, so one callback serves both kinds of effect.
    const auto done = lifetime_.guard([this](auto&&...) { lifetime_.performWithDelay(pauseMs, *this, &RewardsScreen::next); });
    if (step.is_string()) {
        auto options = effects::FxWonLost::optionsFor(step.get<std::string>());
        options.parent = screen;
        banner_ = effects::FxWonLost::create(options);
        banner_->start(done);
        return;
    }
    reveal_ = components::RewardComp::create({.parent = screen, .reward = step});
    reveal_->enter();
    reveal_->start(done);
}

void RewardsScreen::next() {
    for (const auto& view : {banner_ ? banner_->getViewObject() : nullptr, reveal_ ? reveal_->getViewObject() : nullptr}) {
        if (view) view->removeSelf();
    }
    banner_.reset();
    reveal_.reset();
    // Wraps at the end of the list: with 11 steps, step 10 gives 11 % 11 = 0, "victory" again.
    step_ = (step_ + 1) % steps().size();
    play();
}

}  // namespace ui::screens::dev
