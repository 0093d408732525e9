#include "support/fixture.h"

#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "pellux-ui-lib/common/assets.h"
#include "qvlib/audio/audioengine.h"
#include "appversion.h"
#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/leaguemanager.h"
#include "game/loamanager.h"
#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "game/setsmanager.h"
#include "game/boostermanager2.h"
#include "game/boosterpackmanager.h"
#include "game/storemanager.h"
#include "game/widgetmanager.h"
#include "util/clientsettings.h"
#include "game/usermanager.h"
#include "game/lifecyclemanager.h"
#include "game/notificationhelper.h"
#include "server/http.h"
#include "cloud/clouduserhandler.h"
#include "game/hudmanager.h"
#include "qvlib/gameservices/cloudv3.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "server/metadatamanager.h"
#include "server/remoteassetmanager.h"
#include "game/facebookmanager.h"
#include "qvlib/facebook/graph/facebook.h"
#include "server/server.h"
#include "qvlib/network/init.h"
#include "qvlib/qvlib.h"
#include "qvlib/native/bridge.h"
#include "qvlib/tracking/tracker.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "qvlib/display/autohd.h"
#include "ui/components/comp_no_connection.h"
#include "platform/runtime/runtime.h"
#include "platform/app/options.h"
#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/transition/transition.h"
#include "platform/files/files.h"
#include "platform/log.h"
#include "platform/native/native.h"
#include "platform/network/network.h"
#include "platform/storage/storage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/logging/crashlogger.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/memorylogger.h"
#include "qvimage.h"
#include "util/idgenerator.h"
#include "util/util.h"

namespace support {

void resetProcessState() {
    // Singletons first (they may cancel timers on the old runtime), the runtime last.
    qvlib::logging::MemoryLogger::resetForTests();
    qvlib::logging::CrashLogger::resetForTests();
    qvlib::tracking::Tracker::resetForTests();
    qvlib::tracking::resetEndpointsForTests();
    qvlib::native::resetForTests();
    // The display list first: removing it runs the removal hooks while the other singletons live.
    platform::display::Stage::resetForTests();
    game::CardManager::resetForTests();
    game::SetsManager::resetForTests();
    game::LeagueManager::resetForTests();
    game::notificationhelper::resetForTests();
    game::GameFeatureManager::resetForTests();
    game::ClientStateStore::resetForTests();
    game::UserManager::resetForTests();
    cloud::CloudUserHandler::resetForTests();
    game::PromotionManager::resetForTests();
    game::QuestManager::resetForTests();
    game::BoosterManager2::resetForTests();
    game::BoosterPackManager::resetForTests();
    game::LoaManager::resetForTests();
    game::WidgetManager::resetForTests();
    util::ClientSettings::resetForTests();
    server::MetadataManager::resetForTests();
    server::RemoteAssetManager::resetForTests();
    game::FacebookManager::resetForTests();
    qvlib::facebook::graph::Facebook::resetForTests();
    server::ServerInterface::resetForTests();
    server::Http::resetForTests();
    qvlib::network::Http::resetForTests();
    qvlib::network::ConnectivityChecker::resetForTests();
    game::LifecycleManager::resetForTests();
    game::StoreManager::resetForTests();
    game::HudManager::resetForTests();
    qvlib::gameservices::CloudV3::resetForTests();
    qvlib::gameservices::GameNetworkV3::resetForTests();
    ui::common::BackButtonManager::resetForTests();
    ui::common::NavControllerV3::resetForTests();
    ui::common::ScreenBoard::resetForTests();
    ui::common::ScreenRegistry::resetForTests();
    game::tutorial::TutorialManagerV3::resetForTests();
    qvlib::display::AutoHD::resetForTests();
    qvimage::QvImage::resetForTests();
    ui::components::CompNoConnection::resetForTests();
    qvlib::Qvlib::resetForTests();
    qvlib::logging::resetForTests();
    appversion::resetForTests();
    pellux::layouts::LayoutManager::resetForTests();
    pellux::common::Styles::resetForTests();
    pellux::common::Fonts::resetForTests();
    pellux::widgets::Buttons::resetForTests();
    pellux::widgets::UiEvents::resetForTests();
    pellux::widgets::Widgets::resetForTests();
    pellux::common::Assets::resetForTests();
    pellux::renderer::resetRenderersForTests();
    qvlib::audio::AudioEngine::resetForTests();
    qvlib::settings::SettingsManager::resetForTests();
    qvlib::loca::LocaManager::resetForTests();
    qvlib::logging::DebugLogger::resetForTests();
    util::resetForTests();
    util::IdGenerator::resetForTests();
    platform::network::Network::resetForTests();
    platform::native::resetForTests();
    platform::storage::ProtectedStorage::resetForTests();
    platform::files::Files::resetForTests();
    platform::resetLogForTests();
    platform::transition::resetForTests();
    platform::input::Input::resetForTests();
    platform::audio::Audio::resetForTests();
    platform::app::Options::resetForTests();
    platform::runtime::Runtime::resetForTests();
}

void installSkinImageIndex() { qvlib::display::AutoHD::getInstance().setImageData(qvimage::skinImageIndex()); }

}  // namespace support
