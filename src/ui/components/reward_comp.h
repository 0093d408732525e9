// The reveal of one won reward: the reward's named animation of the game data shows what was won
// (a card reward carries its card widget inside it), a tap after the skip delay cuts it short,
// then the reveal shrinks away while the "taken" animation of its type shows it being collected.
// It ends by calling back with the card widget of a card reward, which is the opener's from
// then on. It only shows: the opener credits the reward. Owned by its view, the container.
//
// A reward without a known `type` logs and calls back at once; one whose reveal animation is
// missing logs and goes straight to the taken phase; a taken animation that is missing means
// none. So the opener always goes on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_clickcatcher.h"

namespace ui::components {

class RewardComp {
public:
    static constexpr double speed = 1.2;
    static constexpr double skipDelayMs = 2000;
    static constexpr double shrinkMs = 500;
    static constexpr double shrinkScale = 0.001;
    // The template slot of the reveal animations that carries the card.
    static constexpr const char* cardTemplate = "cardsize";

    // What a reward type sounds like and which document shows it being taken ("" for none).
    struct Presentation {
        std::string revealSound;
        std::string takenDocument;
        std::string collectSound;
    };
    // Nothing for a record without a known `type`.
    static std::optional<Presentation> presentationOf(const Value& reward);
    // Types whose name holds "Card".
    static bool isCardType(const Value& reward);

    struct Options {
        std::string layout = "default.center";
        platform::display::GroupPtr parent;
        // Without a reward the component stays empty and `start` does nothing.
        Value reward;
        bool onlyTakenAnimation = false;
        bool enableClickCatcher = true;
    };
    using Callback = std::function<void(const std::shared_ptr<CompCardV3>& card)>;

    static std::shared_ptr<RewardComp> create(const Options& options);

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const Value& reward() const { return reward_; }
    const std::shared_ptr<CompAnimPlayer>& rewardAnimation() const { return rewardAnimation_; }
    const std::shared_ptr<CompAnimPlayer>& takenAnimation() const { return takenAnimation_; }
    const std::shared_ptr<CompClickCatcher>& skipCatcher() const { return catcher_; }

    void enter();
    // Plays the reveal once entered with a reward; the callback gets the card widget of a card
    // reward, else nullptr.
    void start(Callback callback = nullptr);
    // The record for the next start (null keeps the current one); the animations stay.
    void updateRewardData(const Value& reward);
    void update(const Value&) {}
    // Leaves: a running reveal reaches its end, but nothing follows and no callback runs.
    void exit();
    void destroy();

private:
    RewardComp() = default;
    void build(const Options& options);
    std::shared_ptr<CompAnimPlayer> newPlayer(const Value& document);
    std::shared_ptr<CompCardV3> buildCard() const;
    void onSkipTap();
    void revealEnded(const std::shared_ptr<CompCardV3>& card, const Callback& callback);
    void takenPhase(const std::shared_ptr<CompCardV3>& card, const Callback& callback);

    Value reward_;
    bool onlyTakenAnimation_ = false;
    bool entered_ = false;
    double startedAt_ = 0;
    // The end of a reveal whose reward names no animation, which the skip tap runs.
    std::function<void()> emptyRevealEnd_;
    std::shared_ptr<CompAnimPlayer> rewardAnimation_;
    std::shared_ptr<CompAnimPlayer> takenAnimation_;
    std::shared_ptr<CompClickCatcher> catcher_;
    std::weak_ptr<platform::display::Group> view_;
    platform::runtime::Lifetime::Id shrink_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
