/*
 * Keeps a table of named packages, each with a start function and an enabled flag, and the app's
 * identity. The constructor only fills the table; a package starts when `enableModules` first
 * meets its name. The identity is set in one go by `setAppData` and read through getters, most of
 * which throw while their value is missing.
 */
#include "qvlib/qvlib.h"

#include <memory>
#include <stdexcept>

#include "platform/singleton.h"
#include "qvlib/audio/init.h"
#include "qvlib/display/init.h"
#include "qvlib/gameservices/init.h"
#include "qvlib/loca/init.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/init.h"
#include "qvlib/rating/init.h"
#include "qvlib/savegame/init.h"
#include "qvlib/settings/init.h"
#include "qvlib/socket/init.h"
#include "qvlib/splashpage/init.h"
#include "qvlib/tracking/init.h"
#include "qvlib/utils/init.h"
#include "qvlib/variants/init.h"

namespace qvlib {

namespace {

using QvlibSlot = platform::Singleton<Qvlib>;

// Returns a reference into the optional itself, so it is valid only as long as the member holds a
// value.
template <typename T>
const T& required(const std::optional<T>& value, const char* message) {
    if (!value) throw std::runtime_error(message);
    return *value;
}

}  // namespace

Qvlib& Qvlib::getInstance() {
    return QvlibSlot::get([] { return new Qvlib(); });
}

void Qvlib::resetForTests() { QvlibSlot::reset(); }

Qvlib::Qvlib() {
    registerPackage("utils", utils::init);
    registerPackage("loca", loca::init);
    registerPackage("settings", settings::init);
    // This name and "gameservices" lead to the same function, while each keeps its own enabled
    // flag.
    registerPackage("gamenetwork", gameservices::init);
    registerPackage("tracking", tracking::init);
    registerPackage("native", [] { native::init(); });
    registerPackage("gameservices", gameservices::init);
    registerPackage("audio", audio::init);
    registerPackage("display", display::init);
    registerPackage("savegame", savegame::init);
    registerPackage("splashpage", splashpage::init);
    registerPackage("rating", rating::init);
    registerPackage("socket", socket::init);
    registerPackage("variants", variants::init);
    // Packages whose services set themselves up on first use.
    for (const char* name : {"appstore", "cloud", "invites", "localpush", "swrvetalk"}) registerPackage(name, {});
}

void Qvlib::registerPackage(const std::string& name, std::function<void()> init) {
    // Creates the entry or replaces the start function of an existing one. The enabled flag is
    // kept, so a package that is already enabled does not start again.
    packages_[name].init = std::move(init);
}

Qvlib& Qvlib::enableModules(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        const auto it = packages_.find(name);
        if (it == packages_.end()) {
            logging::log().err("module 'qvlib." + name + ".init' not found");
            // Names after the unknown one are not looked at: with "utils", "nosuch", "audio" only
            // "utils" is enabled.
            break;
        }
        if (it->second.enabled) continue;
        // Set before the start function runs, so that function already sees its package as
        // enabled, and enabling the same name from inside it does not recurse.
        it->second.enabled = true;
        // Packages registered with an empty function are only marked; calling an empty
        // std::function would throw.
        if (it->second.init) it->second.init();
    }
    return *this;
}

bool Qvlib::isEnabled(const std::string& name) const {
    // Uses `find` rather than the index operator, so asking for an unknown name adds no entry.
    const auto it = packages_.find(name);
    return it != packages_.end() && it->second.enabled;
}

// Replaces all six values together; after one call none of the getters below throws.
void Qvlib::setAppData(std::string name, std::string version, std::string bundleId, std::string gameId,
                       int versionCode, std::string billingPublicKey) {
    appName_ = std::move(name);
    appVersion_ = std::move(version);
    bundleId_ = std::move(bundleId);
    gameId_ = std::move(gameId);
    versionCode_ = versionCode;
    billingKey_ = std::move(billingPublicKey);
}

// Does not throw before `setAppData`, unlike `getAppVersion`: the version is then simply absent.
std::pair<std::string, std::optional<std::string>> Qvlib::getAppData() const { return {appName_, appVersion_}; }

const std::string& Qvlib::getBundleID() const {
    return required(bundleId_, "Error: Please define the application bundle id (qvlib.setAppData) this is mandatory!");
}

const std::string& Qvlib::getAppVersion() const {
    return required(appVersion_,
                    "Error: Please define the application appVersion (f.e. string 1.0.4)(qvlib.setAppData) this is "
                    "mandatory!");
}

const std::string& Qvlib::getGameID() const {
    return required(gameId_, "Error: Please define the application gameId id (qvlib.setAppData) this is mandatory!");
}

int Qvlib::getVersionCode() const {
    return required(versionCode_,
                    "Error: Please define the application versionCode (f.e. int 3) (qvlib.setAppData) this is "
                    "mandatory!");
}

const std::string& Qvlib::getGoogleInAppBillingPubKey() const {
    return required(billingKey_,
                    "Error: Please define the Google InAppBilling v3 public key (qvlib.setAppData) this is "
                    "mandatory!");
}

}  // namespace qvlib
