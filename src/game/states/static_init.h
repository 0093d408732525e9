// The lifecycle state STATIC_INIT, entered once per process: it shows the launch image and,
// 500 ms later, sets up in a fixed order what lives for the whole process (build flags, the
// framework, notifications, help desk, social client, UI toolkit and HUD, audio, settings,
// localisation, the connectivity probe, the memory-warning handler) and moves on to BOOTUP.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "util/connectionping.h"

namespace game::states {

class StaticInit final : public State {
public:
    static constexpr double startDelayMs = 500;
    static constexpr const char* launchImage = "Default-Portrait@2x.png";

    static std::shared_ptr<StaticInit> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    // The start-up work after the launch image's delay; ends in BOOTUP.
    void start(StateMachine& machine);
    void showLaunchImage();
    void decodeSyncPictures();
    void startAudioSession();
    void configureBuild();
    void initFramework();
    void registerForPush();
    void resetNotifications();
    void initHelpDesk();
    void initSocialClient();
    void initToolkit();
    void initAudio();
    void configureSettings();
    void configureLoca();
    void probeConnection();
    static void collectGarbage();
    void watchMemoryWarnings();

    platform::display::ObjectPtr launchImage_;
    std::unique_ptr<util::ConnectionPing> ping_;
    platform::runtime::Lifetime::Id memoryListener_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
