/*
 * Resets the five stateful native singletons in one call, for use between tests.
 */
#include "platform/native/native.h"

namespace platform::native {

void resetForTests() {
    Alerts::resetForTests();
    TextFields::resetForTests();
    WebPopup::resetForTests();
    Notifications::resetForTests();
    Extensions::resetForTests();
}

}  // namespace platform::native
