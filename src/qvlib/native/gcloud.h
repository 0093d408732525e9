// Bridge of the "gcloudsave" extension: Google sign-in and cloud slots. The extension answers
// through the global callbacks "onGoogleCloudSigninCallback", "onGoogleCloudRefusedCallback"
// and "onGoogleCloudStateDataCallback", which the Google game-service code defines.
#pragma once

#include <string>

namespace qvlib::native {

class GCloud {
public:
    virtual ~GCloud() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init() = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void setValue(int slot, const std::string& text) = 0;
    // The data arrives later through "onGoogleCloudStateDataCallback".
    virtual void getValue(int slot) = 0;
    virtual bool playServicesAvailable() = 0;
    // Only the extension offers it; call it only after the game service reported availability.
    virtual void signOutAfterExternalSignOut() = 0;
};

GCloud& gcloud();

}  // namespace qvlib::native
