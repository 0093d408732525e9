/*
 * Turns a touch phase into its lower-case name, with an empty string for a value outside the
 * enumeration.
 */
#include "platform/display/events.h"

namespace platform::display {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began: return "began";
        case TouchPhase::moved: return "moved";
        case TouchPhase::ended: return "ended";
        case TouchPhase::cancelled: return "cancelled";
    }
    return "";
}

}  // namespace platform::display
