// The loading rule of the native bridges. Each bridge answers with the native extension of its
// name when the app carries one that offers the bridge's operations, else with a substitute of
// the same operations. The answer is built once per process and is the same object for every
// caller. Substitutes describe their calls in debug lines of the debug logger; they never print
// a key, secret, signature or token.
//
// Extensions reach the app through fixed global callbacks (`onNativeTouchDelegate`, ...): a
// table of named functions that bridges and framework modules define and extensions call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/native/extensions.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/value.h"

namespace qvlib::native {

// The bridge of one extension: the loaded extension (null when missing) becomes the answer.
template <class Bridge>
using Resolve = std::function<std::shared_ptr<Bridge>(std::shared_ptr<Bridge> extension)>;

// Where the answers of the bridges are kept, by extension name.
class BridgeCache {
public:
    static std::shared_ptr<void>& slot(std::string_view extension);
    static void resetForTests();
};

template <class Bridge>
Bridge& loadBridge(std::string_view extension, const Resolve<Bridge>& resolve) {
    auto& slot = BridgeCache::slot(extension);
    if (!slot) {
        auto loaded = std::dynamic_pointer_cast<Bridge>(platform::native::Extensions::getInstance().load(extension));
        slot = resolve(std::move(loaded));
    }
    return *std::static_pointer_cast<Bridge>(slot);
}

// The ordinary rule: the extension if it loaded, else a fresh Substitute.
template <class Bridge, class Substitute>
Bridge& loadBridgeOrSubstitute(std::string_view extension) {
    return loadBridge<Bridge>(extension, [](std::shared_ptr<Bridge> loaded) -> std::shared_ptr<Bridge> {
        if (loaded) return loaded;
        return std::make_shared<Substitute>();
    });
}

// One debug line of a substitute.
inline void logSubstitute(logging::LogParts parts) { logging::DebugLogger::getInstance().msg(parts); }

// The fixed global functions that native extensions call. A later definition replaces the
// earlier one; calling a name that nobody defined does nothing.
class GlobalCallbacks {
public:
    using Function = std::function<void(const Value& arguments)>;

    static GlobalCallbacks& getInstance();
    static void resetForTests();

    // The function is also the global namespace's entry of the name (`Util::findfunction`).
    void define(const std::string& name, Function function);
    bool isDefined(const std::string& name) const { return functions_.count(name) != 0; }
    // `arguments` is the list of the call's values.
    void call(const std::string& name, const Value& arguments = Value::array());

private:
    std::map<std::string, Function> functions_;
};

// Forgets every bridge answer and global callback (the test fixture calls this).
void resetForTests();

}  // namespace qvlib::native
