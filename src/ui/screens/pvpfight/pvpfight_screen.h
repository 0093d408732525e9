// One arena or league fight: the screen sends the player's deck against the opponent, waits for
// the backend's fight (a spinner, and the HUD's "Loading" after 2000 ms), fetches the opponent's
// card images, takes the deck's mana, fills the fight view, fetches the animations' images and
// plays the fight back. The back key does nothing until the playback starts, then skips it. At
// the end it reports "pvp_fight", credits the player's experience under the sequence rule,
// counts the win or loss, shows the victory, defeat or draw banner and then opens the result
// screen. The HUD is hidden and overlays are blocked while it runs.
//
// At most one fight command is outstanding: a refresh before the answer sends the fight again
// only when the request queue dropped the pending one.
//
// Params: `playerCards` (slot 1..5 → card record), `enemyId`, `enemyName`, `player1Image`,
// `player2Image`, `autodeck`, `cardPieceId`, `isLeagueFight`.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "server/server.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_fight_v3.h"
#include "ui/components/comp_loading.h"
#include "ui/effects/fx_wonlost.h"

namespace ui::screens::pvpfight {

class PvpfightScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.pvpfight.pvpfight_screen";
    static constexpr const char* resultPath = "ui.screens.pvpcardresult.pvpcardresult_screen";
    static constexpr double loadingDelayMs = 2000;
    static constexpr double spinnerFadeMs = 500;
    static constexpr double fightAmbience = 0.9;

    enum Banner { victory, defeat, draw, bannerCount };
    // What a fight's `result` brings: the count, the sound and the banner.
    struct Outcome {
        bool won;
        const char* sound;
        Banner banner;
    };
    static Outcome outcomeOf(const Value& result);
    using Banners = std::array<std::shared_ptr<effects::FxWonLost>, bannerCount>;
    // The three banners, by `Banner`, in the parent.
    static Banners makeBanners(const platform::display::GroupPtr& parent);
    // The fight's end: the outcome's sound over the stopped music, then its banner and after it
    // `then` (held by `lifetime`), or `then` at once when the banner could not be made.
    static void endWithBanner(const Banners& banners, const Outcome& outcome, platform::runtime::Lifetime& lifetime,
                              std::function<void()> then);
    static void exitBanners(const Banners& banners);
    // Ends the waiting indicator and plays the fight view back, `done` (held by `lifetime`) at its
    // end; from now on the back key skips the playback.
    static void playSkippable(const std::shared_ptr<components::CompFightV3>& fight, platform::runtime::Lifetime& lifetime,
                              std::function<void()> done);

    static std::shared_ptr<PvpfightScreen> create(const Value& params);
    void enter() override;
    void exit() override;
    void refresh() override;

    const std::shared_ptr<components::CompFightV3>& fightView() const { return fight_; }
    server::Sequence sequence() const { return sequence_; }
    bool answerTaken() const { return started_; }

private:
    void build(const Value& params);
    void sendFight();
    void onAnswer(const Value& message);
    void onUserRecord();
    void showFight(const Value& message);
    void startPlayback();
    void playbackDone();
    void applyOutcome(const Value& fightresult);

    Value params_;
    Value playerCards_;
    bool league_ = false;
    server::Sequence sequence_;
    bool sent_ = false;
    bool started_ = false;
    bool entered_ = false;
    bool subscribed_ = false;
    Value answer_;
    std::shared_ptr<components::CompFightV3> fight_;
    std::shared_ptr<components::CompLoading> spinner_;
    Banners banners_{};
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

void registerScreen();

}  // namespace ui::screens::pvpfight
