#include "game/states/static_init.h"

#include <algorithm>

#include "appversion.h"
#include "audioassets_kestrune.h"
#include "game/gamelog.h"
#include "game/hudmanager.h"
#include "game/states/bootup.h"
#include "kestrune.h"
#include "pellux-ui-lib/common/textfit.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/native/alerts.h"
#include "platform/native/notifications.h"
#include "platform/runtime/runtime.h"
#include "qvimage.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/display/autohd.h"
#include "qvlib/facebook/graph/facebook.h"
#include "qvlib/logging/logger.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/native/facebookmai.h"
#include "qvlib/native/helpshift.h"
#include "qvlib/native/nativeiospushregister.h"
#include "qvlib/qvlib.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "qvlib/utils/util.h"
#include "release.h"
#include "server/http.h"
#include "ui/common/screenregistry.h"
#include "ui/layouts/ks_fonts.h"
#include "ui/layouts/ks_styles.h"
#include "ui/layouts/layouts.h"
#include "ui/layouts/zo_fonts.h"
#include "ui/layouts/zo_styles.h"
#include "util/clientsettings.h"

namespace game::states {

namespace {

using platform::runtime::Runtime;
using qvlib::utils::Util;


// The account keys whose values stay text even when they read as a number or a truth value.
const std::vector<std::string>& accountKeys() {
    static const std::vector<std::string> keys = {
        "server.userid",       "server.password",       "server.username",       "server.cloudaccountid",
        "server.debug.userid", "server.debug.password", "server.debug.username", "server.debug.cloudaccountid"};
    return keys;
}

int countOf(const Value& value) { return value.is_number() ? value.get<int>() : 0; }

}  // namespace

std::shared_ptr<StaticInit> StaticInit::create() { return std::make_shared<StaticInit>(); }

std::string StaticInit::getName() const { return "STATIC_INIT"; }

void StaticInit::enter(StateMachine& machine) {
    showLaunchImage();
    decodeSyncPictures();
    lifetime_.performWithDelay(startDelayMs, *this, &StaticInit::start, std::ref(machine));
}

void StaticInit::start(StateMachine& machine) {
    startAudioSession();
    configureBuild();
    initFramework();
    registerForPush();
    resetNotifications();
    initHelpDesk();
    initSocialClient();
    initToolkit();
    initAudio();
    configureSettings();
    configureLoca();
    probeConnection();
    watchMemoryWarnings();
    machine.triggerTo("BOOTUP");
}

void StaticInit::leave(StateMachine&) {
    if (launchImage_) launchImage_->removeSelf();
    launchImage_.reset();
}

// Centred on the design area, scaled uniformly to cover the whole physical screen.
void StaticInit::showLaunchImage() {
    using platform::display::Stage;
    auto& stage = Stage::getInstance();
    auto image = qvlib::display::AutoHD::getInstance().newPlainImage(&stage.root(), launchImage);
    if (!image) {
        gameLogger().warn("no launch image", launchImage);
        return;
    }
    const double realWidth = Stage::contentWidth - 2 * stage.screenOriginX();
    const double realHeight = Stage::contentHeight - 2 * stage.screenOriginY();
    const double scale = std::max(realWidth / image->width(), realHeight / image->height());
    image->xScale = image->yScale = scale;
    image->x = Stage::contentWidth / 2;
    image->y = Stage::contentHeight / 2;
    launchImage_ = image;
}

// The launch image's wait leaves the main thread idle: the skin's image index goes in now, and the
// pictures shown while the client synchronises are decoded meanwhile, off the main thread.
void StaticInit::decodeSyncPictures() {
    qvlib::display::AutoHD::getInstance().setImageData(qvimage::skinImageIndex());
    ui::common::ScreenRegistry::getInstance().decodeAhead(Bootup::serverSyncScreen);
}

// Other apps' sound keeps playing.
void StaticInit::startAudioSession() { platform::audio::Audio::getInstance().setMixMode(true); }

// A release build logs at INFO and silences the global log; live tracking is a release build
// on a device, and the tracking alerts say when that is not what the build may suggest.
void StaticInit::configureBuild() {
    const bool debug = !release::enabled();
    const bool liveTracking = qvlib::tracking::isLiveTracking();
    auto& alerts = platform::native::Alerts::getInstance();
    if (release::enabled() && Util::isSimulator()) {
        alerts.show("Tracking", "Live Tracking disabled on Simulator!", {"OK"});
    }
    if (!debug && !liveTracking) {
        alerts.show("Tracking", "Please note that this Release Build uses Staging for Tracking!", {"OK"});
    }
    qvlib::logging::applyBuildDefaults();
    gameLogger().info("Initializing " + appversion::get().name + " " + appversion::get().version + " with configuration " +
                  (debug ? "DEBUG" : "LIVE"));
}

void StaticInit::initFramework() {
    const auto& identity = appversion::get();
    auto& framework = qvlib::Qvlib::getInstance();
    framework.ASSET_PATH = "qvlib/assets/";
    framework.setAppData(identity.trackingName, identity.version, identity.bundleId, identity.gameid,
                         identity.versionCode, identity.googleInAppBillingPubKey);
    framework.enableModules({"utils", "display", "appstore", "loca", "settings", "audio", "gamenetwork", "cloud",
                             "tracking", "rating", "invites", "native", "gameservices"});
}

void StaticInit::registerForPush() {
    if (Util::isIPhone()) qvlib::native::nativeiospushregister().registerForPush();
}

void StaticInit::resetNotifications() {
    gameLogger().info("Reseting scheduled Notifictaions ...");
    auto& notifications = platform::native::Notifications::getInstance();
    notifications.setBadge(0);
    if (Util::isWindows()) Runtime::getInstance().setProperty("NOTIFICATION_ENABLED", true);
    notifications.cancelAll();
}

void StaticInit::initHelpDesk() {
    gameLogger().info("Initializing Helpshift");
    std::optional<qvlib::native::Helpshift::Identity> identity;
    if (Runtime::getInstance().system().platformName == "Android") {
        const auto& app = appversion::get();
        identity = qvlib::native::Helpshift::Identity{app.helpshift_app_key, app.helpshift_domain,
                                                      app.helpshift_app_id_android};
    }
    qvlib::native::helpshift().init(identity);
}

// Creating the client loads the settings store.
void StaticInit::initSocialClient() {
    const std::string& appId = appversion::get().facebookAppID;
    gameLogger().info("Initializing Facebook with app id " + appId);
    qvlib::facebook::graph::Facebook::getInstance(appId);
    qvlib::native::facebookmai().init(appId);
}

// The skin's fonts and styles, the display layer's resolution handling with the double-resolution
// image creation, the layout tables, the toolkit's renderers and widget factory and the HUD layers
// (the image index went in as the launch image showed).
void StaticInit::initToolkit() {
    gameLogger().info("Initializing UI-Lib ...");
    auto& display = qvlib::display::AutoHD::getInstance();
    if (kestrune::enabled()) {
        ui::layouts::loadKsFonts();
        ui::layouts::loadKsStyles();
    } else {
        ui::layouts::loadZoFonts();
        ui::layouts::loadZoStyles();
    }
    display.useImageAutoHD(true);
    display.useTextAutoHD(true);
    qvimage::install();
    ui::layouts::loadLayouts();
    pellux::renderer::registerToolkitRenderers();
    pellux::widgets::Ui::install();
    HudManager::getInstance();
}

void StaticInit::initAudio() {
    gameLogger().info("Initializing Audio ...");
    auto& engine = qvlib::audio::AudioEngine::getInstance();
    if (!kestrune::enabled()) gameLogger().warn("No sound table for this skin, playing nothing");
    engine.init(kestrune::enabled() ? audioassets_kestrune::table() : Value::object(), true);
    if (!Util::isSimulator()) engine.loadAssets({"default"});
    const auto& settings = util::ClientSettings::getInstance();
    engine.setMusicVolume(settings.getMusicVolume());
    engine.setAtmoVolume(settings.getMusicVolume());
    engine.setEffectVolume(settings.getFxVolume());
}

void StaticInit::configureSettings() {
    gameLogger().info("Configuring Settings-Manager ...");
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    Value hints = Value::object();
    for (const auto& key : accountKeys()) hints[key] = "string";
    settings.loadSettings(hints);
    const int starts = countOf(settings.getValue("game.startGame", 0)) + 1;
    settings.setValue("game.startGame", starts);
    settings.setValue("ratings.numstarts", starts);
}

void StaticInit::configureLoca() {
    gameLogger().info("Configuring Loca ...");
    auto& loca = qvlib::loca::LocaManager::getInstance();
    loca.setLocaPath(kestrune::enabled() ? "assets_kestrune.loca." : "assets.loca.");
    loca.initLocale();
}

// A failed probe counts as a lost connection (the banner shows); the next successful backend
// request restores it.
void StaticInit::probeConnection() {
    ping_ = util::ConnectionPing::create([](bool reached) {
        if (!reached) server::Http::getInstance().setErrorAtAppStart();
    });
    ping_->pingHost(appversion::get().server_url + "ping/");
}

// What a memory warning frees: the caches that are built again on demand. Textures go with the
// last image that holds them, so there is nothing else to collect.
void StaticInit::collectGarbage() {
    auto& fitted = pellux::common::TextFitCache::getInstance();
    gameLogger().debug("Dropping fitted texts:", static_cast<long long>(fitted.size()));
    fitted.clear();
}

void StaticInit::watchMemoryWarnings() {
    if (memoryListener_) return;
    const auto listener = Runtime::getInstance().addMemoryWarningListener([] {
        gameLogger().warn("Received moemory warning");
        gameLogger().debug("Texture memory used before:", Runtime::getInstance().textureMemoryUsed());
        collectGarbage();
        gameLogger().debug("Texture memory used after:", Runtime::getInstance().textureMemoryUsed());
    });
    memoryListener_ = lifetime_.hold([listener] { Runtime::getInstance().removeMemoryWarningListener(listener); });
}

}  // namespace game::states
