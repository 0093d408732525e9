// A developer test screen of the quest tap game: groups of four, two, one and three enemies in
// turn come in on a plain background; every tap kills the enemy it picks with the effects of its
// rating (each "questClick" rating is logged) and, once a group is down, the next one comes in
// (logged as "tap game: a group of N comes in", so that a script can wait for it).
#pragma once

#include <array>
#include <memory>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_quest_clickable.h"

namespace ui::screens::dev {

class TapGameScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.tapgame_screen";
    static constexpr std::array<std::size_t, 4> groupSizes{4, 2, 1, 3};

    static std::shared_ptr<TapGameScreen> create();

    void enter() override;
    void exit() override;

    const std::shared_ptr<components::CompQuestClickable>& game() const { return game_; }

private:
    void build();
    void spawnNext();
    void onClick(const Value& click);

    std::shared_ptr<components::CompQuestClickable> game_;
    qvlib::EventListener listener_;
    std::size_t nextGroup_ = 0;
};

}  // namespace ui::screens::dev
