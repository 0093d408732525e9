// A developer screen that opens one of the card-animation overlays with cards of the game data's
// first templates: the params' `overlay` names it ("enhanceanim2", "evolveanim" or "cardspawn",
// the default). The overlay opens once the screen has entered; every callback is logged as
// "card overlays: " followed by its name.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_card_v3.h"

namespace ui::screens::dev {

class CardOverlaysScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.card_overlays_screen";

    static std::shared_ptr<CardOverlaysScreen> create(const Value& params);
    void enter() override;

private:
    void open();
    std::shared_ptr<components::CompCardV3> makeCard(std::size_t templateIndex, int level, double x, double y,
                                                     const Value& options = {{"stats", true}});

    std::string overlay_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
