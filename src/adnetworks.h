// The advertising configuration: which advertising and attribution SDKs the game starts, and
// when. BOOTUP starts it in release builds: except on Windows Phone the advertising SDKs and the
// social network's install tracking begin, and it listens for new tracking sessions. On such a
// session and whenever the game is synced, the attribution SDKs start, once per process, when
// the backend's session options carry `useHasOffers` true and the tracking user id is known.
//
// The desktop carries no SDK: each bridge's substitute logs the start it stands for.
#pragma once

namespace adnetworks {

// Starts the advertising SDKs (not on Windows Phone) and subscribes to "newTrackingSession" of
// the tracker, once however often it is called.
void init();
// The game reached SERVER_SYNCED: starts the attribution SDKs when they are due.
void onServerSynced();
// Whether the app carries an advertising or attribution SDK; false on the desktop.
bool isAvailable();
// Whether the attribution SDKs were started in this process.
bool attributionStarted();

}  // namespace adnetworks
