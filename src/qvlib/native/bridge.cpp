#include "qvlib/native/bridge.h"

#include "platform/singleton.h"
#include "qvlib/native/appevents.h"
#include "qvlib/native/facebookmai.h"
#include "qvlib/utils/util.h"

namespace qvlib::native {

namespace {
using Bridges = std::map<std::string, std::shared_ptr<void>, std::less<>>;
using BridgeSlot = platform::Singleton<Bridges, platform::SingletonTier::game, BridgeCache>;
using GlobalCallbacksSlot = platform::Singleton<GlobalCallbacks>;
}  // namespace

std::shared_ptr<void>& BridgeCache::slot(std::string_view extension) {
    auto& all = BridgeSlot::get();
    auto it = all.find(extension);
    if (it == all.end()) it = all.emplace(std::string(extension), nullptr).first;
    return it->second;
}

void BridgeCache::resetForTests() { BridgeSlot::reset(); }

GlobalCallbacks& GlobalCallbacks::getInstance() {
    return GlobalCallbacksSlot::get([] { return new GlobalCallbacks(); });
}

void GlobalCallbacks::resetForTests() { GlobalCallbacksSlot::reset(); }

void GlobalCallbacks::define(const std::string& name, Function function) {
    utils::Util::globals().set(name, [function](const Value& arguments) {
        function(arguments);
        return Value();
    });
    functions_[name] = std::move(function);
}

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
