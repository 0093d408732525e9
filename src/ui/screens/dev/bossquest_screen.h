// A developer test screen of the boss quest controller: over a background group, a mini deck at
// the bottom and a top stripe with a progress bar, as the quest screen lays them out, it reports
// every enemy of the quests up to the map's first boss quest as tapped, asks for that boss's deck and lets the
// boss make its entrance up to the pulsing Attack button. Attack plays the backend's fight.
#pragma once

#include <memory>

#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_minideck.h"
#include "ui/components/comp_progress_bar.h"
#include "ui/controls/ctrl_bossquest.h"

namespace ui::screens::dev {

class BossQuestScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.bossquest_screen";

    static std::shared_ptr<BossQuestScreen> create();
    void enter() override;
    void exit() override;

    const std::shared_ptr<controls::CtrlBossQuest>& controller() const { return controller_; }
    // The boss quest played; null when the map has none.
    const Value& questId() const { return questId_; }

    // The first quest with a boss in the main map's play order; null when there is none.
    static Value firstBossQuest();

private:
    void build();

    std::shared_ptr<controls::CtrlBossQuest> controller_;
    std::shared_ptr<components::CompMiniDeck> miniDeck_;
    std::shared_ptr<components::CompProgressBar> progressBar_;
    Value questId_;
};

}  // namespace ui::screens::dev
