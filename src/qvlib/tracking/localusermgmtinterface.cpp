#include "qvlib/tracking/localusermgmtinterface.h"

#include "qvlib/tracking/trackinglog.h"

namespace qvlib::tracking {

namespace {
constexpr const char* fakeUserId = "k3x9q-7tm2w-b5r8z";
}  // namespace

Value LocalUserMgmtInterface::fakeSession() {
    const Value products = {{"net.pellux.kestrune.premium_600", {{"rank", 1}}}};
    return {{"id", std::string("417=") + fakeUserId + "=3902715=a8Kd02mZq7X"},
            {"userId", fakeUserId},
            {"variantStatus", 0},
            {"variants", {{"store.productlist", {{"ab", "1"}, {"params", products.dump()}}}}}};
}

void LocalUserMgmtInterface::login(bool, const std::optional<std::string>&, const std::optional<std::string>&) {
    lifetime_.cancelAll();
    lifetime_.performWithDelay(answerDelayMs, *this, &LocalUserMgmtInterface::loginCallback);
}

void LocalUserMgmtInterface::loginCallback() {
    trackingLog({"LocalUserMGMInterface would send request to "});
    session_ = fakeSession();
    emit("userLogin", session_);
}

}  // namespace qvlib::tracking
