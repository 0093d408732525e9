// The framework module table: the packages the app enabled and the app identity that the
// framework's services read.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qvlib {

class Qvlib {
public:
    static Qvlib& getInstance();
    static void resetForTests();

    // The framework's asset folder.
    std::string ASSET_PATH = "qvlib/assets/";

    // Makes the package `name` available to `enableModules`; its `init` runs once, on the
    // first enabling.
    void registerPackage(const std::string& name, std::function<void()> init);
    // Enables the named packages in order. An unknown name is logged and ends the call; the
    // packages enabled before it stay enabled.
    Qvlib& enableModules(const std::vector<std::string>& names);
    bool isEnabled(const std::string& name) const;

    void setAppData(std::string name, std::string version, std::string bundleId, std::string gameId,
                    int versionCode, std::string billingPublicKey);
    // The application name ("unknown" until set) and version (none until set).
    std::pair<std::string, std::optional<std::string>> getAppData() const;
    // Each throws std::runtime_error when its value was never set.
    const std::string& getBundleID() const;
    const std::string& getAppVersion() const;
    const std::string& getGameID() const;
    int getVersionCode() const;
    const std::string& getGoogleInAppBillingPubKey() const;

private:
    // Registers the framework's packages that exist in this build.
    Qvlib();

    struct Package {
        std::function<void()> init;
        bool enabled = false;
    };
    std::map<std::string, Package> packages_;
    std::string appName_ = "unknown";
    std::optional<std::string> appVersion_;
    std::optional<std::string> bundleId_;
    std::optional<std::string> gameId_;
    std::optional<int> versionCode_;
    std::optional<std::string> billingKey_;
};

}  // namespace qvlib
