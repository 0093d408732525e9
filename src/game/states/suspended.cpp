/*
 * Entering and leaving work as a pair around the time in the background: enter records the overlay
 * permission and the wall-clock time, and leave compares the clock with that time to decide
 * whether SERVER_SYNCED gets force_home_scene. planLocalNotifications only works out texts and
 * delays from the metadata, the user data and the league info; enter schedules them and leave
 * cancels them. The resume listener is dropped through stopListening, which enter, leave and the
 * destructor share.
 */
#include "game/states/suspended.h"

#include <algorithm>

#include "cloud/clouduserhandler.h"
#include "game/leaguemanager.h"
#include "game/usermanager.h"
#include "platform/native/notifications.h"
#include "platform/native/textfield.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/utils/util.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "util/clientsettings.h"

namespace game::states {

namespace {

using platform::runtime::AppEvent;
using platform::runtime::Runtime;

// A regeneration shorter than this is not worth a notification.
constexpr double minRegenerationSeconds = 60;

// A record that is no object, a missing field and a field that is no number all give none, so
// callers test a single result.
std::optional<double> numberAt(const Value& record, const std::string& name) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(name);
    if (it == record.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// Seconds until both stamina and mana are full again; none when a figure is missing.
std::optional<double> regenerationSeconds() {
    const auto model = server::MetadataManager::getInstance().getMetadata();
    const auto user = UserManager::getInstance().getUserData();
    if (!model || !user || !model->is_object()) return std::nullopt;
    const Value restore = model->value("restore", Value());
    const auto perStamina = numberAt(restore, "stamina");
    const auto perMana = numberAt(restore, "mana");
    const auto maxStamina = numberAt(*user, "maxStamina");
    const auto stamina = numberAt(*user, "stamina");
    const auto maxMana = numberAt(*user, "maxMana");
    const auto mana = numberAt(*user, "mana");
    if (!perStamina || !perMana || !maxStamina || !stamina || !maxMana || !mana) return std::nullopt;
    // The restore figures are seconds per point, and the longer wait decides: 10 missing stamina
    // at 60 and 5 missing mana at 180 give max(600, 900) = 900 seconds.
    return std::max((*maxStamina - *stamina) * *perStamina, (*maxMana - *mana) * *perMana);
}

// The atmosphere sound has no volume of its own here and follows the music.
void setVolumes(double music, double effects) {
    auto& audio = qvlib::audio::AudioEngine::getInstance();
    audio.setMusicVolume(music);
    audio.setAtmoVolume(music);
    audio.setEffectVolume(effects);
}

// A return from the background counts as a start, in the same two settings that StaticInit raises
// at launch. A stored value that is not a number counts as 0, so the result is then 1.
void countStart() {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    const Value stored = settings.getValue("game.startGame", 0);
    const Value starts = (stored.is_number() ? stored.get<double>() : 0.0) + 1;
    settings.setValue("game.startGame", starts);
    settings.setValue("ratings.numstarts", starts);
}

}  // namespace

std::vector<PlannedNotification> planLocalNotifications() {
    std::vector<PlannedNotification> planned;
    const std::string level = util::ClientSettings::getInstance().getPushNotificationLevel();
    if (level != "on" && level != "important") return planned;

    const auto regeneration = regenerationSeconds();
    // Exactly 60 seconds is still too short, and full stamina and mana give 0, so neither plans
    // anything.
    if (regeneration && *regeneration > minRegenerationSeconds) {
        planned.push_back({_T("Your Mana and Stamina has been restored."), *regeneration});
    }
    const auto& leagues = LeagueManager::getInstance();
    const Value& info = leagues.getLeagueInfo();
    const auto leagueEnd = leagues.getLocalizedLeagueTimeout();
    if (info.is_object() && info.value("activeLeague", Value()) == true && leagueEnd) {
        // The league's end is a point in time, the plan needs a delay: an end at 10000 with the
        // clock at 9400 gives 600 seconds.
        const double now = static_cast<double>(Runtime::getInstance().wallClockSeconds());
        planned.push_back({_T("Tournament finshed: Collect your reward!"), *leagueEnd - now});
    }
    std::stable_sort(planned.begin(), planned.end(),
                     [](const auto& a, const auto& b) { return a.delaySeconds < b.delaySeconds; });
    return planned;
}

std::shared_ptr<Suspended> Suspended::create() { return std::make_shared<Suspended>(); }

Suspended::~Suspended() { stopListening(); }

std::string Suspended::getName() const { return "SUSPENDED"; }

void Suspended::enter(StateMachine& machine) {
    auto& navigation = ui::common::NavControllerV3::getInstance();
    // Has to be read before blockOverlays, or the stored value would describe the blocked state
    // instead of the one to restore.
    machine.getSharedContext()["overlaysAllowed"] = navigation.overlaysAllowed();
    navigation.blockOverlays();
    platform::native::TextFields::getInstance().setFocus(nullptr);

    auto& user = UserManager::getInstance();
    user.cancelStaminaTimer();
    user.cancelManaTimer();

    const auto planned = planLocalNotifications();
    auto& notifications = platform::native::Notifications::getInstance();
    for (std::size_t i = 0; i < planned.size(); ++i) {
        platform::native::LocalNotification notification;
        notification.alert = planned[i].text;
        // Badges count up in due order, which relies on the plan being sorted: with delays of 900
        // and 4000 seconds the first notification shows 1 and the second 2.
        notification.badge = static_cast<int>(i) + 1;
        notifications.schedule(planned[i].delaySeconds, std::move(notification));
    }

    setVolumes(0, 0);

    // A second entry without a leave would otherwise overwrite the id, and the older listener
    // could no longer be removed.
    stopListening();
    appEventListener_ = Runtime::getInstance().addSystemListener([&machine](AppEvent event) {
        if (event == AppEvent::resume) machine.triggerTo("NOT_LOGGED_IN");
    });
    enteredAt_ = Runtime::getInstance().wallClockSeconds();
}

void Suspended::leave(StateMachine& machine) {
    stopListening();
    auto& backend = server::ServerInterface::getInstance();
    backend.resetServerTimeSync();
    backend.reset();
    countStart();

    auto& notifications = platform::native::Notifications::getInstance();
    notifications.setBadge(0);
    notifications.cancelAll();

    UserManager::getInstance().processAllTimer();
    // The comparison is strict: 1800 seconds away keeps the player's screen, 1801 asks for the
    // home screen.
    if (Runtime::getInstance().wallClockSeconds() - enteredAt_ > homeSceneAfterSeconds) {
        machine.getSharedContext()["force_home_scene"] = true;
    }
    if (qvlib::utils::Util::isIPhone()) cloud::CloudUserHandler::getInstance().cloudDataUpdated();

    const auto& settings = util::ClientSettings::getInstance();
    setVolumes(settings.getMusicVolume(), settings.getFxVolume());
}

void Suspended::stopListening() {
    // An id of 0 means that no listener is registered, so a repeated call does nothing.
    if (!appEventListener_) return;
    Runtime::getInstance().removeSystemListener(appEventListener_);
    appEventListener_ = 0;
}

}  // namespace game::states
