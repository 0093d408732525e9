/*
 * Lays out two volume sliders and three buttons and ties them to the client settings, which hold
 * the real state. Slider events are written to the settings and passed to the audio engine at
 * once; the notification and cloud buttons change a setting and then let showSwitches rewrite the
 * labels from it. build creates the widgets and event handlers once, while enter and exit connect
 * and disconnect the sliders, so volume events count only after enter.
 */
#include "ui/screens/settings/settings_screen.h"

#include "factory/uifactory2.h"
#include "game/helpsystemmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/screenregistry.h"
#include "ui/layouts/layout_box.h"
#include "ui/widgets/defaultbutton.h"
#include "util/clientsettings.h"

namespace ui::screens::settings {

namespace {

using pellux::widgets::WidgetOptions;
using util::ClientSettings;

using ui::layouts::centred;

// A level other than "important" or "off" reads as on.
std::string levelText(const std::string& level) {
    if (level == "important") return _T("Notifications: important only");
    if (level == "off") return _T("Notifications: off");
    return _T("Notifications: on");
}

// The volume an event of a slider carries.
std::optional<double> volumeOf(const Value& event) { return qvlib::numberField(event, "value"); }

}  // namespace

// Three presses lead from "on" through "important" and "off" back to "on". An unknown level also
// goes to "on", so the cycle can be joined from whatever is stored.
std::string nextNotificationLevel(const std::string& level) {
    if (level == "on") return "important";
    if (level == "important") return "off";
    return "on";
}

std::shared_ptr<SettingsScreen> SettingsScreen::create() {
    auto screen = std::make_shared<SettingsScreen>();
    screen->build();
    return screen;
}

void SettingsScreen::build() {
    const auto& view = getView();
    // The view's origin is the middle of the screen: with a content size of 480 by 320 the
    // rectangle would start at (-240, -160). The negative y values below therefore lie in the
    // upper half.
    auto background = platform::display::newRect(view.get(), -platform::display::Stage::contentWidth / 2,
                                                 -platform::display::Stage::contentHeight / 2,
                                                 platform::display::Stage::contentWidth,
                                                 platform::display::Stage::contentHeight);
    background->setFillColor(0.13f, 0.18f, 0.22f);

    // The box is 12 higher than the font size, so the title at 24 gets 36 and the labels at 14 get
    // 26. The name is the key by which element finds the label later.
    const auto label = [&](const char* name, double y, const std::string& text, double fontSize) {
        WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", centred(0, y, 280, fontSize + 12)}, {"fontSize", fontSize}, {"txt", text}};
        elements_[name] = factory::uifactory2::createLabel(options);
    };
    label("title", -150, _T("Settings"), 24);
    label("musicLbl", -115, _T("Music volume"), 14);
    label("effectsLbl", -62, _T("Effect volume"), 14);

    const auto& settings = ClientSettings::getInstance();
    music_ = components::slider::SliderComp::create(
        {{"layout", centred(0, -92)}, {"value", settings.getMusicVolume()}, {"continousUpdates", true}}, view);
    effects_ = components::slider::SliderComp::create(
        {{"layout", centred(0, -39)}, {"value", settings.getFxVolume()}, {"continousUpdates", true}}, view);
    // Only the handler is set here; enter subscribes it. An event without a numeric value leaves
    // the volume as it is.
    musicListener_.setHandler("valueChangedHandler", [this](qvlib::EventDispatcher&, const Value& event) {
        if (const auto volume = volumeOf(event)) onMusicVolume(*volume);
    });
    effectListener_.setHandler("valueChangedHandler", [this](qvlib::EventDispatcher&, const Value& event) {
        if (const auto volume = volumeOf(event)) onEffectVolume(*volume);
    });

    // Takes the method to call as a member pointer, so one helper serves all three buttons. If no
    // button could be made, its name is not entered and element returns null for it.
    const auto button = [&](const char* name, double y, const std::string& text, void (SettingsScreen::*pressed)()) {
        WidgetOptions options;
        options.parent = view;
        options.data = {{"layout", centred(0, y)},
                        {"borderImg", "assets/gfx/hud/commons/hud_bigbutton03_frame.png"},
                        {"fillImg", "assets/gfx/hud/commons/hud_bigbutton03_fill.png"},
                        {"txt", text}};
        options.cb = lifetime_.guard([this, pressed](WidgetOptions&) { (this->*pressed)(); });
        if (const auto made = widgets::DefaultButton::create(options)) elements_[name] = made->getViewObject();
    };
    // Starts empty, as does cloudLbl; showSwitches supplies the texts.
    label("notificationsLbl", -5, "", 14);
    button("notificationsBtn", 25, _T("Change"), &SettingsScreen::cycleNotifications);
    label("cloudLbl", 58, "", 14);
    button("cloudBtn", 88, _T("Switch"), &SettingsScreen::toggleCloud);
    button("helpBtn", 140, _T("Help"), &SettingsScreen::showHelpView);
    // Has to come after both labels are created, since it skips names it cannot find.
    showSwitches();
}

void SettingsScreen::enter() {
    BaseScreen::enter();
    if (const auto slider = musicSlider()) {
        // Subscribed before the slider enters, so a change sent during its enter is already heard.
        musicListener_.subscribeTo(*slider, "valueChanged");
        slider->enter();
    }
    if (const auto slider = effectSlider()) {
        effectListener_.subscribeTo(*slider, "valueChanged");
        slider->enter();
    }
}

void SettingsScreen::exit() {
    // Pairs each slider with its own listener, the listener by pointer because the member itself
    // must be unsubscribed. The slider exits first, so a change sent during its exit still
    // arrives; a slider that is gone is skipped.
    for (const auto& [weak, listener] : {std::pair{music_, &musicListener_}, std::pair{effects_, &effectListener_}}) {
        if (const auto slider = weak.lock()) {
            slider->exit();
            listener->unsubscribeFrom(*slider);
        }
    }
}

// The stored value sets the slider the next time the screen is built, and the engine calls change
// what is heard now. The music slider also governs the atmo volume, which has no slider here.
void SettingsScreen::onMusicVolume(double volume) {
    ClientSettings::getInstance().setMusicVolume(volume);
    auto& engine = qvlib::audio::AudioEngine::getInstance();
    engine.setMusicVolume(volume);
    engine.setAtmoVolume(volume);
}

void SettingsScreen::onEffectVolume(double volume) {
    ClientSettings::getInstance().setFxVolume(volume);
    qvlib::audio::AudioEngine::getInstance().setEffectVolume(volume);
}

void SettingsScreen::cycleNotifications() {
    auto& settings = ClientSettings::getInstance();
    settings.setPushNotificationLevel(nextNotificationLevel(settings.getPushNotificationLevel()));
    // The label does not follow the setting by itself, so each change must be followed by this
    // call.
    showSwitches();
}

void SettingsScreen::toggleCloud() {
    auto& settings = ClientSettings::getInstance();
    settings.setGoogleCloudEnabled(!settings.isGoogleCloudEnabled());
    showSwitches();
}

void SettingsScreen::showHelpView() { game::HelpSystemManager::getInstance().activateHelpView(); }

// Reads both settings afresh and rewrites both labels, so callers need not say what changed.
void SettingsScreen::showSwitches() {
    const auto& settings = ClientSettings::getInstance();
    const std::pair<const char*, std::string> texts[] = {
        {"notificationsLbl", levelText(settings.getPushNotificationLevel())},
        {"cloudLbl", settings.isGoogleCloudEnabled() ? _T("Cloud: on") : _T("Cloud: off")}};
    for (const auto& [name, text] : texts) {
        if (const auto shown = element(name)) {
            WidgetOptions call;
            call.data = {{"txt", text}};
            shown->update(call);
        }
    }
}

// Null both for an unknown name and for a widget that no longer exists, so callers check a single
// result.
pellux::widgets::WidgetPtr SettingsScreen::element(const std::string& name) const {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.lock();
}

// The parameters and callbacks of the registry are ignored: the screen takes its values from the
// client settings.
void registerScreen() {
    common::ScreenRegistry::getInstance().add(screenPath, [](const Value&, const common::ScreenCallbacks&) {
        return SettingsScreen::create();
    });
}

}  // namespace ui::screens::settings
