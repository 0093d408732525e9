// The intro shown once per account. It stands in for the scripted intro: on entering it marks
// the intro as shown for this account (client-state key "wasIntroShown") and, on the next tick,
// opens the home screen in its place.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::intro {

constexpr const char* screenPath = "ui.screens.intro.intro_screen";

class IntroScreen final : public common::screenhelper::Screen {
public:
    static std::shared_ptr<IntroScreen> create();
    void enter() override;
    void exit() override;

private:
    // Exiting drops the deferred switch to the home screen.
    platform::runtime::Lifetime lifetime_;
};

// Registers the screen's module path with the screen registry.
void registerScreens();

}  // namespace ui::screens::intro
