/*
 * Reports double tracking as a failed assertion that carries the id already held.
 */
#include "util/referencetracker.h"

#include "qvlib/logging/debuglogger.h"

namespace util {

void reportAlreadyTracked(Id id) {
    qvlib::logging::DebugLogger::getInstance().assertThat(
        false, {"ReferenceTracker: object is already tracked with id", id});
}

}  // namespace util
