// The replay of a past fight from the fight history: both decks and their health as they were in
// that fight (from the history entry, not the player's current cards), the fight's playback asked
// of the backend by the entry's 1-based position ("pvp/replay/<position>"), then the victory,
// defeat or draw banner, after which the screen pops back to the one below. The back key does
// nothing until the playback starts, then skips it. A replay changes nothing: no mana,
// experience, count, reward or analytics. The HUD is hidden and overlays are blocked meanwhile.
//
// Params: `fightId` (the position), `data` (the history entry), `enemyName`, `player1Image`,
// `player2Image`.
#pragma once

#include <array>
#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_fight_v3.h"
#include "ui/effects/fx_wonlost.h"
#include "ui/screens/pvpfight/pvpfight_screen.h"

namespace ui::screens::pvpreplay {

class PvpreplayScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.pvpreplay.pvpreplay_screen";
    static constexpr double loadingDelayMs = 500;
    static constexpr double replayAmbience = 0.9;

    static std::shared_ptr<PvpreplayScreen> create(const Value& params);
    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompFightV3>& fightView() const { return fight_; }
    bool playing() const { return playing_; }
    // The banner started at the end of the playback, none before.
    std::optional<pvpfight::PvpfightScreen::Banner> shownBanner() const { return shown_; }

private:
    void build(const Value& params);
    void onReplay(const Value& message);
    void startPlayback();
    void playbackDone();

    Value params_;
    Value answer_;
    bool entered_ = false;
    bool subscribed_ = false;
    bool playing_ = false;
    std::optional<pvpfight::PvpfightScreen::Banner> shown_;
    std::shared_ptr<components::CompFightV3> fight_;
    pvpfight::PvpfightScreen::Banners banners_{};
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

void registerScreen();

}  // namespace ui::screens::pvpreplay
