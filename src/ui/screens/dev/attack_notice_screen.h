// A developer test screen that delivers the notice a device gets as a push when an arena opponent
// has attacked the player and stolen a card piece: the remote notification, as the push service
// hands it to the backend client, names the opponent and the first card template of the game
// data. The arena's landing screen opens next, with the badge of the attack on "Replays".
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class AttackNoticeScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.attack_notice_screen";
    static constexpr const char* landingPath = "ui.screens.pvplanding.pvplanding_screen";

    static std::shared_ptr<AttackNoticeScreen> create();
    void enter() override;

private:
    void openLanding();

    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
