// An offline substitute of the user service: `login` answers 1000 ms later with a fixed fake
// session that carries the A/B variant "store.productlist".
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/tracking/usermgmtinterface.h"

namespace qvlib::tracking {

class LocalUserMgmtInterface : public UserMgmtInterface {
public:
    static constexpr double answerDelayMs = 1000;


    void login(bool deleteId = false, const std::optional<std::string>& appVersion = std::nullopt,
               const std::optional<std::string>& locale = std::nullopt) override;
    void loginCallback();
    void registerDevice() { loginCallback(); }

    static Value fakeSession();

private:
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::tracking
