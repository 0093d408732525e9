/*
 * Connects the sets manager to the interface: the manager calls through its Presenter base, and
 * this code answers with a progress banner or passes the rewards on to rewardutil. Showing calls
 * report their end through `done`.
 */
#include "ui/screens/sets/sets_presenter.h"

#include <memory>

#include "game/hudmanager.h"
#include "game/setsmanager.h"
#include "ui/screens/sets/new_card_notify_comp.h"
#include "util/rewardutil.h"

namespace ui::screens::sets {

namespace {

class SetsPresenter : public game::SetsManager::Presenter {
public:
    void showNewCardBanner(const Value& setName, std::size_t cardsInSet, int unlockedBefore,
                           std::function<void()> done) override {
        auto banner = NewCardNotifyComp::create(
            {{{"x", 0}, {"y", 90}, {"width", 0}, {"height", 0}, {"alignment", "topCenter"}},
             game::HudManager::getInstance().getFXGroup().get()});
        banner->enter();
        banner->update({{"setName", setName}, {"cardsInSet", cardsInSet}});
        // The callback's copy of the pointer keeps the banner alive until the animation ends. One
        // new card is one step: with 3 unlocked before, the progress runs from 3 to 4.
        banner->animateProgress(unlockedBefore, unlockedBefore + 1, [banner, done = std::move(done)] {
            banner->exit();
            banner->getViewObject()->removeSelf();
            // Called after the banner is removed, and skipped when empty.
            if (done) done();
        });
    }
    void playRewards(const Value& rewards, std::function<void()> done) override {
        util::rewardutil::playRewardAnimations(rewards, std::move(done));
    }
    void grantRewards(Value& rewards) override { util::rewardutil::addRewardsToUser(rewards); }
};

}  // namespace

void installSetsPresenter() { game::SetsManager::setPresenter(std::make_shared<SetsPresenter>()); }

}  // namespace ui::screens::sets
