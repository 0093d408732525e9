/*
 * Stages a boss fight outside the quest screen: build() lays out the background, mini deck, stripe
 * and progress bar and hands them to the boss quest controller. enter() then finds the first quest
 * with a boss, reports the enemies still standing on the way to it as tapped, and only after that
 * asks the controller for the boss's deck and entrance. If the layout or the boss quest is
 * missing, the steps that depend on it are skipped.
 */
#include "ui/screens/dev/bossquest_screen.h"

#include "game/questmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/components/card_decoration.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;
namespace card_parts = components::card_parts;


constexpr double stripeHeight = 40;

}  // namespace

std::shared_ptr<BossQuestScreen> BossQuestScreen::create() {
    auto screen = std::make_shared<BossQuestScreen>();
    screen->build();
    return screen;
}

// Walks the region's quests in their stored order and returns the first id that has a boss.
// Missing region data or a "quests" value that is not an array counts as an empty list, so the
// result is null.
Value BossQuestScreen::firstBossQuest() {
    const auto region = game::QuestManager::getInstance().getRegionData();
    const Value& quests = region ? qvlib::member(*region, "quests") : Value();
    for (const Value& entry : quests.is_array() ? quests : Value::array()) {
        const Value& id = qvlib::member(entry, "quest");
        if (game::QuestManager::getInstance().hasBoss(id)) return id;
    }
    return Value();
}

// The view's origin is the centre of the design area; the layers stand as on the quest screen.
void BossQuestScreen::build() {
    const auto& view = getView();
    const auto background = card_parts::container(view, "quest.bgImage");
    // Leaving here keeps the controller, deck and bar null, which is why enter() and exit() test
    // each of them.
    if (!background) return;
    auto fill = platform::display::newRect(background.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                           Stage::contentWidth, Stage::contentHeight);
    fill->setFillColor(0.18f, 0.2f, 0.3f);
    auto ground = platform::display::newRect(background.get(), -Stage::contentWidth / 2, 60, Stage::contentWidth, 180);
    ground->setFillColor(0.22f, 0.28f, 0.18f);

    pellux::widgets::WidgetOptions deck;
    deck.parent = view;
    deck.data = {{"layout", "quest.minideck"}};
    miniDeck_ = components::CompMiniDeck::create(deck);

    // The container is placed by its centre, so half the stripe's height is added to the top edge:
    // with a height of 40 the centre lies 20 below it.
    const auto stripe = card_parts::container(view, Value{{"x", 0}, {"y", -Stage::contentHeight / 2 + stripeHeight / 2},
                                                          {"width", Stage::contentWidth}, {"height", stripeHeight},
                                                          {"align", "center"}});
    if (stripe) {
        auto band = platform::display::newRect(stripe.get(), -Stage::contentWidth / 2, -stripeHeight / 2,
                                               Stage::contentWidth, stripeHeight);
        band->setFillColor(0.1f, 0.08f, 0.06f);
        pellux::widgets::WidgetOptions bar;
        bar.parent = stripe;
        bar.data = {{"layout", "default.center"},
                    {"img", "assets/gfx/hud/progressbar/hud_progressbarviolet02.png"},
                    {"min", 0},
                    {"max", 1},
                    {"current", 1}};
        progressBar_ = components::CompProgressBar::create(bar);
    }

    // The controller comes last because its options carry the deck, bar, background and stripe
    // made above; the bar stays null if the stripe could not be made.
    const auto layer = card_parts::container(view, "quest.center");
    controls::CtrlBossQuest::Options options;
    options.parent = layer;
    options.bgImageContainer = background;
    options.miniDeck = miniDeck_;
    options.progressBar = progressBar_;
    options.fightStripe = stripe;
    controller_ = controls::CtrlBossQuest::create(options);
    if (controller_) controller_->setHostScreen(path);
}

void BossQuestScreen::enter() {
    if (miniDeck_) miniDeck_->enter();
    if (progressBar_) progressBar_->enter();
    if (!controller_) return;
    controller_->enter();
    questId_ = firstBossQuest();
    if (questId_.is_null()) {
        devScreenLogger().error("bossquest screen: the map has no quest with a boss");
        return;
    }
    // The backend fights a boss only once its quest is reached and all its enemies are down.
    auto& quests = game::QuestManager::getInstance();
    // Used below without a null check: a quest id was just found in this same region data.
    const auto region = quests.getRegionData();
    for (const Value& entry : qvlib::member(*region, "quests")) {
        const Value& id = qvlib::member(entry, "quest");
        const auto quest = quests.getQuestHelper(id);
        // Only the remainder is reported, in one call: with 5 enemies and a progress of 3, that is
        // 2 taps. A finished quest, or one without a helper, gives 0 and sends nothing.
        const auto missing = quest ? static_cast<long long>(quest->getMaxEnemies() - quest->getProgress()) : 0;
        if (missing > 0) server::ServerInterface::getInstance().sendQuestClick(id, missing, 0, 0, 0, Value());
        // Tested after the report, so the boss quest's own enemies are included and later quests
        // stay untouched.
        if (id == questId_) break;
    }
    controller_->requestBossDeck(questId_);
    controller_->spawnBoss(questId_);
}

// Runs in the reverse order of enter(), so the controller leaves before the bar and deck it was
// given.
void BossQuestScreen::exit() {
    if (controller_) controller_->exit();
    if (progressBar_) progressBar_->exit();
    if (miniDeck_) miniDeck_->exit();
}

}  // namespace ui::screens::dev
