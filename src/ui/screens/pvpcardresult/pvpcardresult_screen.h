// The screen after an arena or league fight: the boss result's flow over the arena. It reveals
// the fight's reward (a reward of coins or gems without a positive amount is skipped), then
// fades in the experience of each deck card, presents each level-up, and fades in "Proceed",
// which (like the back key once the experience shows) returns to the league standings after a
// league fight and to the arena's landing screen otherwise.
//
// Params: `data` {`startedFightSequenceNumber`, `result`, `reward` (card id → experience),
// `rewardCardInfo`, `playerCards`, `isLeagueFight`}.
#pragma once

#include <memory>

#include "ui/screens/bosscardresult/bosscardresult_screen.h"

namespace ui::screens::pvpcardresult {

class PvpcardresultScreen : public bosscardresult::BosscardresultScreen {
public:
    static constexpr const char* path = "ui.screens.pvpcardresult.pvpcardresult_screen";
    static constexpr const char* leaguePath = "ui.screens.league.league_screen";
    static constexpr const char* landingPath = "ui.screens.pvplanding.pvplanding_screen";

    static std::shared_ptr<PvpcardresultScreen> create(const Value& params);
    void finish() override;

    // Whether a reward record is revealed: any but coins or gems without a positive amount.
    static bool isRevealed(const Value& reward);

protected:
    bool revealsReward(const Value& reward) const override { return isRevealed(reward); }
    // A card reward that the full card pool cannot take is sold at once.
    bool soldAtOnce(const Value& reward) const override;
};

void registerScreen();

}  // namespace ui::screens::pvpcardresult
