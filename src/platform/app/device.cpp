/*
 * Supplies the default wait: a plain sleep that no event ends early.
 */
#include "platform/app/device.h"

#include <chrono>
#include <thread>

namespace platform::app {

void Device::waitForEvent(int maxMs) {
    if (maxMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(maxMs));
}

}  // namespace platform::app
