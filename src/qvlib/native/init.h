// The native package: every bridge, loaded at once, under its fixed key. The account-manager
// bridge (the account manager's extension, which has no substitute) is held as it loaded: empty
// when the app carries none.
#pragma once

#include <memory>

#include "qvlib/native/accountmanager.h"
#include "qvlib/native/androidconnectivity.h"
#include "qvlib/native/androidfilepath.h"
#include "qvlib/native/androidpush.h"
#include "qvlib/native/appsflyer.h"
#include "qvlib/native/chartboost.h"
#include "qvlib/native/crashreporting.h"
#include "qvlib/native/facebookmai.h"
#include "qvlib/native/flurry.h"
#include "qvlib/native/gcloud.h"
#include "qvlib/native/googleplaystore.h"
#include "qvlib/native/hasoffers.h"
#include "qvlib/native/helpshift.h"
#include "qvlib/native/heyzap.h"
#include "qvlib/native/icloud.h"
#include "qvlib/native/nativeiospushregister.h"
#include "qvlib/native/nativetouch.h"
#include "qvlib/native/playheaven.h"
#include "qvlib/native/softkeyboard.h"
#include "qvlib/native/sponsorpay.h"
#include "qvlib/native/store.h"
#include "qvlib/native/swrve.h"
#include "qvlib/native/tapjoy.h"
#include "qvlib/native/vungle.h"

namespace qvlib::native {

struct Package {
    std::shared_ptr<AccountExtension> accountmanager;
    AndroidConnectivity& connectivity;
    Flurry& flurry;
    Tapjoy& tapjoy;
    Chartboost& chartboost;
    Store& store;
    AndroidFilePath& filepath;
    AndroidPush& androidpush;
    SoftKeyboard& softkeyboard;
    NativeTouch& nativetouch;
    NativeIosPushRegister& nativeiospushregister;
    PlayHeaven& playheaven;
    Heyzap& heyzap;
    Vungle& vungle;
    ICloud& icloud;
    GCloud& gcloud;
    Swrve& swrve;
    HasOffers& hasoffers;
    GooglePlayStore& googleplaystore;
    FacebookMai& facebookmai;
    CrashReporting& crashreporting;
    SponsorPay& sponsorpay;
    AppsFlyer& appsflyer;
    Helpshift& helpshift;
};

// Loads every bridge (each tries its extension once) and returns the record.
Package init();

}  // namespace qvlib::native
