// The settings screen: music and effect volume (applied to the audio engine at once), the push
// notification level ("on", "important", "off" in turn), the device cloud switch and a button
// that shows the help manager's help view. Every change goes to the client settings, which save it
// shortly after.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/components/slider/slider_comp.h"
#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::settings {

constexpr const char* screenPath = "ui.screens.settings.settings_screen";

// The notification level that follows `level` ("on" → "important" → "off" → "on").
std::string nextNotificationLevel(const std::string& level);

class SettingsScreen : public standin::BaseScreen {
public:
    static std::shared_ptr<SettingsScreen> create();
    void enter() override;
    void exit() override;

    std::shared_ptr<components::slider::SliderComp> musicSlider() const { return music_.lock(); }
    std::shared_ptr<components::slider::SliderComp> effectSlider() const { return effects_.lock(); }
    // "title", "musicLbl", "effectsLbl", "notificationsLbl", "notificationsBtn", "cloudLbl",
    // "cloudBtn", "helpBtn".
    pellux::widgets::WidgetPtr element(const std::string& name) const;

private:
    void build();
    void onMusicVolume(double volume);
    void onEffectVolume(double volume);
    void cycleNotifications();
    void toggleCloud();
    void showHelpView();
    void showSwitches();

    std::weak_ptr<components::slider::SliderComp> music_;
    std::weak_ptr<components::slider::SliderComp> effects_;
    std::map<std::string, std::weak_ptr<pellux::widgets::Widget>> elements_;
    qvlib::EventListener musicListener_;
    qvlib::EventListener effectListener_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::settings
