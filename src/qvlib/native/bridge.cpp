#include "qvlib/native/bridge.h"

#include "qvlib/native/appevents.h"
#include "qvlib/native/facebookmai.h"

namespace qvlib::native {

namespace {
std::map<std::string, std::shared_ptr<void>, std::less<>>& bridges() {
    static std::map<std::string, std::shared_ptr<void>, std::less<>> instance;
    return instance;
}
std::unique_ptr<GlobalCallbacks>& globalsSlot() {
    static std::unique_ptr<GlobalCallbacks> instance;
    return instance;
}
}  // namespace

std::shared_ptr<void>& BridgeCache::slot(std::string_view extension) {
    auto& all = bridges();
    auto it = all.find(extension);
    if (it == all.end()) it = all.emplace(std::string(extension), nullptr).first;
    return it->second;
}

void BridgeCache::resetForTests() { bridges().clear(); }

GlobalCallbacks& GlobalCallbacks::getInstance() {
    auto& slot = globalsSlot();
    if (!slot) slot = std::make_unique<GlobalCallbacks>();
    return *slot;
}

void GlobalCallbacks::resetForTests() { globalsSlot().reset(); }

void GlobalCallbacks::call(const std::string& name, const Value& arguments) {
    const auto it = functions_.find(name);
    if (it == functions_.end()) return;
    const Function function = it->second;  // the function may replace itself while it runs
    function(arguments);
}

void resetForTests() {
    WebDialog::resetForTests();
    BridgeCache::resetForTests();
    GlobalCallbacks::resetForTests();
    AppEvents::resetForTests();
}

}  // namespace qvlib::native
