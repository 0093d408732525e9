// The fight view: the screen area on which every fight is played back. It shows both players'
// stripes and health bars, the two rows of five cards (the local player's at the bottom, the
// opponent's at the top with its slot k at position 6 − k), a round counter and a skip button,
// and plays a fight visualization round by round through its instruction interpreter. A skip
// jumps to the final state. Owned by its view; every timer and tween goes through its lifetime.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/deck.h"
#include "game/fight/visualization.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_cardslot.h"
#include "ui/components/comp_counter.h"
#include "ui/components/fight_interpreter.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {

class CompFightV3 {
public:
    static constexpr const char* healthBarImg = "assets/gfx/hud/progressbar/hud_progressbarred02.png";
    static constexpr const char* heartImg = "assets/gfx/hud/icons/hud_healthicon02.png";
    static constexpr const char* cardBarImg = "assets/gfx/hud/progressbar/hud_progressbarred01.png";
    static constexpr const char* cardBarLeftImg = "assets/gfx/hud/progressbar/hud_progressbar_3sliceleft.png";
    static constexpr const char* cardBarRightImg = "assets/gfx/hud/progressbar/hud_progressbar_3sliceright.png";
    static constexpr const char* skipEventId = "comp_fight_skip_fight_button";
    static constexpr double cardBarXScale = 0.45;
    static constexpr double cardBarYScale = 0.5;
    static constexpr double hudFadeMs = 1000;
    static constexpr double skipFadeMs = 400;
    static constexpr double slotFadeMs = 500;
    static constexpr double counterMs = 250;
    static constexpr double handedOverBarFadeMs = 400;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "fight.screen";
    };
    static std::shared_ptr<CompFightV3> create(const Options& options);

    // Five entries per deck, nullptr where a slot is empty. Absent keys keep what is shown.
    using DeckCards = std::array<game::CardPtr, 5>;
    // The caller's card slot widgets (`useExistingComponents`), nullptr where the view keeps its own.
    using DeckSlots = std::array<std::shared_ptr<CompCardslot>, 5>;
    struct Params {
        std::optional<DeckCards> player1Deck{};
        std::optional<DeckCards> player2Deck{};
        // Handed-over slots move into the view keeping their place on the screen, with their cards.
        std::optional<DeckSlots> player1Slots{};
        std::optional<DeckSlots> player2Slots{};
        std::optional<std::string> player1Name{};
        std::optional<std::string> player1Image{};
        std::optional<std::string> player2Name{};
        std::optional<std::string> player2Image{};
        std::optional<double> player1Health{};
        std::optional<double> player2Health{};
        std::optional<game::fight::Visualization> visualizationData{};
        std::optional<game::fight::FinalState> finalState{};
    };
    void update(const Params& params);

    void fadeInHud(std::function<void()> onDone = nullptr);
    // Shows the skip button when the feature "skip_fight" is unlocked.
    void enableSkipBtn();
    void play(std::function<void()> onDone = nullptr);
    void skipFight();
    bool wasFightSkipped() const { return skipped_; }
    // Whole seconds from `play` to the skip; −1 without both.
    std::int64_t getSkipDuration() const;
    const game::fight::Visualization& getVisualizationData() const { return visualization_; }
    std::vector<std::string> getAnimationIds() const;
    // The image files of the fight's named animations, for prefetching.
    std::vector<std::string> getNeededResourcesForAnimations();
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return board_.view.lock(); }
    FightBoard& board() { return board_; }
    FightInterpreter& interpreter() { return interpreter_; }
    const std::shared_ptr<CompCounter>& counter() const { return counter_; }
    const std::shared_ptr<widgets::DefaultButton>& skipButton() const { return skipButton_; }
    bool isPlaying() const { return playing_; }

private:
    CompFightV3() : interpreter_(board_, lifetime_) {}
    void build();
    void buildPlayer(int player);
    void buildSlots();
    void buildCounterAndSkip();
    void fill(int row, int position, const game::CardPtr& card);
    void adopt(int row, int position, const std::shared_ptr<CompCardslot>& slot);
    void addCardHealthBar(FightSlot& slot, int row, const pellux::widgets::WidgetPtr& slotView, double hp);
    void fadeSlots();
    void startRound(std::size_t round);
    void runDelayed(std::size_t round, std::size_t index);
    void roundEnded(std::size_t round);
    void endPlayback();
    void applyFinalState();
    void setIdleTimer(bool enabled);
    static void clearTutorialKeys();

    std::weak_ptr<CompFightV3> self_;
    FightBoard board_;
    FightInterpreter interpreter_;
    std::shared_ptr<CompCounter> counter_;
    std::shared_ptr<widgets::DefaultButton> skipButton_;
    game::fight::Visualization visualization_;
    std::optional<game::fight::FinalState> finalState_;
    std::function<void()> onDone_;
    std::int64_t playStart_ = 0;
    std::int64_t skipTime_ = 0;
    bool skipped_ = false;
    bool skipUsed_ = false;
    bool playing_ = false;
    bool pending_ = false;
    // Whether this view switched the device's idle timer off and owes switching it back on.
    bool idleTimerHeld_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
