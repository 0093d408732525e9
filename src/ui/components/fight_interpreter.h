// The fight view's instruction interpreter: carries out one instruction of a fight visualization
// on the view's board — named animations over cards and players, moves of card slots, floating
// texts, changes of the shown health and attack, and the moves (`transitions`) they carry. Its
// timers and tweens go through the view's lifetime, so a skip or the view's exit cancels them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fight/visualization.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_cardslot.h"
#include "ui/components/comp_fight_stripe.h"
#include "ui/components/comp_progress_bar.h"

namespace ui::components {

// One card place of the view: the slot's container, the card widget in it and its health bar.
struct FightSlot {
    std::weak_ptr<pellux::widgets::Widget> view;
    // The card slot on that container (owned by it): the view's own or one handed over.
    std::weak_ptr<CompCardslot> slot;
    std::shared_ptr<CompCardV3> card;
    std::shared_ptr<CompProgressBar> hpbar;
    pellux::widgets::WidgetPtr getViewObject() const { return view.lock(); }
};

// What the view and its interpreter share.
struct FightBoard {
    std::weak_ptr<pellux::widgets::Widget> view;
    std::array<std::shared_ptr<CompFightStripe>, 2> stripes;
    std::array<std::shared_ptr<CompProgressBar>, 2> healthBars;
    // [row − 1][position − 1]; player 2's slot k stands at position 6 − k of row 2.
    std::array<std::array<FightSlot, 5>, 2> slots;
    // Every animation and label the interpreter has shown, in creation order.
    std::vector<std::weak_ptr<platform::display::DisplayObject>> shown;
    struct Running {
        std::shared_ptr<CompAnimPlayer> player;
        std::weak_ptr<platform::display::DisplayObject> target;
        std::string animationId;
    };
    // The animations running on a target, in creation order.
    std::vector<Running> running;

    // The slot shown for player `pid`'s slot `id`; nullptr outside 1..2 and 1..5.
    FightSlot* slotOf(int pid, int id);
};

class FightInterpreter {
public:
    // An attribute setter of the card widget that an "attribChange" may name.
    static constexpr std::array<const char*, 6> cardSetters = {"setHp", "setMaxHp", "setAttack",
                                                                "setMana", "setSkill", "setEvolve"};
    // The sideways step of a move with a `direction`.
    static constexpr double sideStep = 40;

    FightInterpreter(FightBoard& board, platform::runtime::Lifetime& lifetime) : board_(board), lifetime_(lifetime) {}

    struct Target {
        platform::display::ObjectPtr object;
        FightSlot* slot = nullptr;
    };
    std::optional<Target> resolveTarget(const std::optional<game::fight::TargetRef>& reference, bool portrait);

    void runInstruction(const game::fight::Instruction& instruction);
    // An "attribChange", or the like record the view builds to apply the final state.
    void applyAttributeChange(const game::fight::Instruction& change);
    void startTransitions(const platform::display::ObjectPtr& object,
                          const std::vector<game::fight::TransitionEntry>& transitions);
    // Hides every shown animation and label (they stay on the display).
    void hideShown();

    // The rotation that turns an object at `from` to face `to`; `current` when they coincide.
    static double facingAngle(platform::display::Point from, platform::display::Point to, double current);
    // Where a move with `direction` ends in x: the object's own x, stepped to its left
    // ("frontLeft") or right ("frontRight") as it faces a target at `targetY`.
    static double directedX(double ownX, double ownY, double targetY, const std::string& direction);

private:
    void runAnimation(const game::fight::Instruction& instruction);
    void runCard(const game::fight::Instruction& instruction);
    void runText(const game::fight::Instruction& instruction);
    std::shared_ptr<CompAnimPlayer> buildAnimation(const game::fight::Instruction& instruction,
                                                   const platform::display::ObjectPtr& animated);
    // Puts the object on `placeOn`'s origin (when given), then starts its lifetime and moves.
    void settle(const platform::display::ObjectPtr& object, const game::fight::Instruction& instruction,
                const platform::display::ObjectPtr& placeOn);
    void removeShown(std::weak_ptr<platform::display::DisplayObject> object);
    // The target's origin in the coordinates of `into`.
    static std::optional<platform::display::Point> originIn(const platform::display::ObjectPtr& target,
                                                            const platform::display::DisplayObject& into);
    void applyToCard(FightSlot& slot, const game::fight::Instruction& change);
    void applyToPlayer(CompProgressBar& bar, const game::fight::Instruction& change);

    FightBoard& board_;
    platform::runtime::Lifetime& lifetime_;
};

// Sets a health bar's maximum, keeping its minimum and current value.
void setMaxHp(CompProgressBar& bar, double max);

}  // namespace ui::components
