// The lifecycle state STATIC_INIT, entered once per process: it shows the launch image and,
// 500 ms later, sets up what lives for the whole process and moves on to BOOTUP.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"

namespace game::states {

class StaticInit final : public State {
public:
    static constexpr double startDelayMs = 500;
    static constexpr const char* launchImage = "Default-Portrait@2x.png";

    static std::shared_ptr<StaticInit> create();
    ~StaticInit() override;
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    void showLaunchImage();
    void configureBuild();

    platform::display::ObjectPtr launchImage_;
    platform::runtime::TimerId startTimer_ = 0;
};

}  // namespace game::states
