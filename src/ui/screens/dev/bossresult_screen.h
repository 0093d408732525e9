// A developer entry to the boss result screen: once shown it opens the result of a won boss
// fight with the player's five best cards (120 experience each), a coin reward and a fight
// background, requested after the last full synchronisation so that everything is credited.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class BossResultScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.bossresult_screen";
    static constexpr double cardXp = 120;

    static std::shared_ptr<BossResultScreen> create();
    void enter() override;
    void exit() override { lifetime_.cancelAll(); }

    // The result screen's params built from the player's cards.
    static Value sampleParams();

private:
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
