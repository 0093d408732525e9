/*
 * Each operation builds its preset at the first call and returns a reference to that same record
 * from then on. Operations with the same effect name still hold separate records.
 */
#include "util/fading.h"

namespace util::fading {

namespace {

// The time is 250 in every preset; only the effect differs.
Value preset(const char* effect) { return {{"effect", effect}, {"time", 250}}; }

}  // namespace

const Value& getDefaultEffect() {
    static const Value record = preset("fade");
    return record;
}

const Value& getOverlayEffect() {
    static const Value record = preset("crossFade");
    return record;
}

const Value& getPushSceneEffect() {
    static const Value record = preset("crossFade");
    return record;
}

const Value& getPopSceneEffect() {
    static const Value record = preset("crossFade");
    return record;
}

const Value& zoomInOut() {
    static const Value record = preset("zoomInOut");
    return record;
}

}  // namespace util::fading
