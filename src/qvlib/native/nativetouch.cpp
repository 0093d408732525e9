/*
 * Hands out the touch bridge and turns the extension's global touch callback into application-wide
 * events. When the extension is not loaded, a substitute takes its place and only logs start and
 * stop requests.
 */
#include "qvlib/native/nativetouch.h"

#include "qvlib/native/appevents.h"
#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class NativeTouchSubstitute : public NativeTouch {
public:
    bool isFrameworkAvailable() override { return false; }
    void startTouchListener() override { logSubstitute({"starting touch listener not possible"}); }
    void stopTouchListener() override { logSubstitute({"stopping touch listener not possible"}); }
};

// An event is emitted even for unexpected input. A first argument {"name": "tap"} goes out as
// "tap" with the whole record; without a text name, the event name is "nativetouch".
void onNativeTouchDelegate(const Value& arguments) {
    const Value event = arguments.is_array() && !arguments.empty() ? arguments[0] : Value();
    const Value name = event.is_object() ? event.value("name", Value()) : Value();
    AppEvents::getInstance().emit(name.is_string() ? name.get<std::string>() : "nativetouch", event);
}
}  // namespace

NativeTouch& nativetouch() {
    return loadBridge<NativeTouch>("nativetouch", [](std::shared_ptr<NativeTouch> loaded) -> std::shared_ptr<NativeTouch> {
        GlobalCallbacks::getInstance().define("onNativeTouchDelegate", onNativeTouchDelegate);
        if (loaded) return loaded;
        return std::make_shared<NativeTouchSubstitute>();
    });
}

}  // namespace qvlib::native
