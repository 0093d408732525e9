// Platform services that the desktop does not have, and the request to quit.
#pragma once

namespace platform::native {

// No platform store (App Store, Google Play, Windows store) exists on the desktop.
constexpr bool isStoreAvailable() { return false; }
// No game services (Game Center, Google Play Games) and no device cloud exist on the desktop.
constexpr bool areGameServicesAvailable() { return false; }
constexpr bool isDeviceCloudAvailable() { return false; }

// Asks the main loop to end the app after the current frame.
void requestQuit();

}  // namespace platform::native
