// The card sets screen: one set of the sets manager per page, paged by the header's arrows with
// wrap-around. A page shows the set's name, "(i/n)", up to eight cards (unlocked in colour, locked
// in black and white under a lock), the progress of unlocked cards and the reward under the small
// lock until taken. Unlocked cards whose reveal was never played are shown locked first and then
// revealed one after another (each recorded as played when its reveal starts); a complete set
// whose reward is not taken is then claimed with the set animation, and the reward plays once
// both the animation has ended and the backend's answer is in.
//
// Without sets the page reads "(0/0)" with every place empty and the arrows do nothing; a page
// index beyond the sets shows page 1; cards beyond the eighth place have no place to be revealed
// in and are recorded as played at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/common/view_factory.h"
#include "ui/components/comp_anim_player.h"
#include "ui/screens/sets/setcard_comp.h"
#include "util/synchronizer.h"

namespace ui::screens::sets {

// The page after and before `index` of `count` pages, wrapping at both ends (0 without pages).
int nextPage(int index, int count);
int previousPage(int index, int count);
// The template ids of the set's unlocked cards that are not among `played` (template id -> true),
// in the set's order.
std::vector<Value> newCardsOf(const Value& set, const Value& played);
// Every card unlocked and `reward.taken` false (an absent `taken` is not false).
bool isClaimable(const Value& set);
// What the screen shows as it opens, decoded during the fade to it: the view's art, the card
// places' buttons and locks, the reward frame and the glow of the first reveal.
const std::vector<std::string>& openingPictures();

class SetDetailedScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.sets.set_detailed_screen";
    static constexpr const char* setAnimation = "assets/animations/cardalbumall.json";
    static constexpr double setAnimationSpeed = 1.2;
    static constexpr double rewardImageScale = 0.4536082;

    static std::shared_ptr<SetDetailedScreen> create(const Value& params);

    void enter() override;
    void exit() override;
    std::optional<Value> getRestoreParams() override;

    void showNextPage();
    void showPreviousPage();
    void showPage(int index);

    int pageIndex() const { return index_; }
    const std::vector<std::shared_ptr<SetcardComp>>& items() const { return items_; }
    // The element of the view definition by name, when it is a widget.
    pellux::widgets::WidgetPtr element(const std::string& name) const;
    bool isSetAnimationRunning() const { return !setAnimation_.expired(); }
    bool isRevealing() const { return revealing_; }

private:
    void build(const Value& params);
    void destroy();
    void setText(const char* element, const std::string& text);
    void setTapsActive(bool active);
    void cancelAnimations();
    void revealNext(std::shared_ptr<std::vector<Value>> cards, std::size_t next);
    void afterReveal();
    void claim();
    void setAnimationEnded();
    void completeClaim();
    void drawReward(const Value& set);
    const Value* shownSet() const;

    common::WidgetMap elements_;
    std::vector<std::shared_ptr<SetcardComp>> items_;
    std::weak_ptr<components::CompAnimPlayer> setAnimation_;
    util::Synchronizer barrier_{"completeSetAnim", "rewardReceived"};
    qvlib::EventListener setsListener_;
    int index_ = 1;
    Value shownSetId_;
    bool revealing_ = false;
    bool awaitingReward_ = false;
    bool destroyed_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::sets

namespace ui::screens::sets::set_detailed_screen {

constexpr const char* screenPath = SetDetailedScreen::path;

// Registers the module path with the screen registry and the card places' type.
void registerScreen();

}  // namespace ui::screens::sets::set_detailed_screen
