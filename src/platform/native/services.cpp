/*
 * Forwards a quit request to the shared runtime instance.
 */
#include "platform/native/services.h"

#include "platform/runtime/runtime.h"

namespace platform::native {

void requestQuit() { runtime::Runtime::getInstance().requestQuit(); }

}  // namespace platform::native
