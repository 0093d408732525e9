/*
 * Builds the record on the first call and hands out a reference to that one constant object from
 * then on, so callers share it, cannot change it, and may keep the reference while the program
 * runs.
 */
#include "config.h"

#include "build_flags.h"

namespace config {

const Value& application() {
    static const Value record = [] {
        Value app = Value::object();
        app["content"] = {{"width", 320}, {"height", 480}, {"scale", "letterbox"}, {"fps", 60}};
        app["notification"] = {{"iphone", {{"types", {"badge", "sound", "alert"}}}}};
        app["metadata"] = {{"appName", "android"},
                           {"appVersion", "1.0"},
                           {"appPackageId", build_flags::placeholderPackageId},
                           {"appId", build_flags::buildServiceAppId},
                           {"userId", ""},
                           {"subscription", "enterprise"},
                           {"mode", "distribution"}};
        return app;
    }();
    return record;
}

}  // namespace config
