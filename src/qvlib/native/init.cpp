/*
 * Gathers all bridges into one record by calling their accessors.
 */
#include "qvlib/native/init.h"

namespace qvlib::native {

// The values fill Package by position and are evaluated left to right, so their order must follow
// its members.
Package init() {
    return Package{accountmanager(),        androidconnectivity(), flurry(),     tapjoy(),      chartboost(),      store(),
                   androidfilepath(),     androidpush(), softkeyboard(), nativetouch(),     nativeiospushregister(),
                   playheaven(),          heyzap(),     vungle(),      icloud(),          gcloud(),
                   swrve(),               hasoffers(),  googleplaystore(), facebookmai(), crashreporting(),
                   sponsorpay(),          appsflyer(),  helpshift()};
}

}  // namespace qvlib::native
