/*
 * Chooses the service behind icloud(): the loaded extension, else the simulated cloud if it is
 * switched on, else a substitute that stores nothing and answers with empty or false results.
 */
#include "qvlib/native/icloud.h"

#include "qvlib/cloud/localcloudfake.h"
#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class ICloudSubstitute : public ICloud {
public:
    bool isFrameworkAvailable() override { return false; }
    bool isICloudAvailable() override { return false; }
    std::optional<std::string> getAccount() override { return std::nullopt; }
    bool synchronize() override {
        logSubstitute({"icloudDummy: synchronize"});
        return false;
    }
    void setValue(const std::string&, const Value&) override { logSubstitute({"icloudDummy: setValue"}); }
    Value getValue(const std::string&) override {
        logSubstitute({"icloudDummy: getValue"});
        // A null value, whatever was passed to setValue before, because nothing is kept.
        return Value();
    }
    Value getAllValues() override {
        logSubstitute({"icloudDummy: getAllValues"});
        return Value();
    }
    void removeValue(const std::string&) override { logSubstitute({"icloudDummy: removeValue"}); }
    void excludeFromiCloudBackup(const std::string&) override { logSubstitute({"icloudDummy: excludeFromiCloudBackup"}); }
};
}  // namespace

// Without the extension, the developer's `_FAKECLOUD` puts the simulated cloud in the substitute's place.
ICloud& icloud() {
    return loadBridge<ICloud>("icloud", [](std::shared_ptr<ICloud> loaded) -> std::shared_ptr<ICloud> {
        // A loaded extension wins even when the simulated cloud is switched on; the switch is read
        // only after loading gave nothing.
        if (loaded) return loaded;
        if (cloud::fakeCloud()) return std::make_shared<cloud::LocalCloudFake>();
        return std::make_shared<ICloudSubstitute>();
    });
}

}  // namespace qvlib::native
