// What the tracker asks for a tracking session: the remote user service, or the offline
// substitute. It announces a session as "userLogin" (data: the session record) and a failure
// after its retries as "userMgmtError" ({errorcode, phase}).
#pragma once

#include <optional>
#include <string>

#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace qvlib::tracking {

class UserMgmtInterface : public EventDispatcher {
public:
    virtual void login(bool deleteId = false, const std::optional<std::string>& appVersion = std::nullopt,
                       const std::optional<std::string>& locale = std::nullopt) = 0;
    // The last session record, null before the first.
    const Value& getCurrentSession() const { return session_; }

protected:
    Value session_;
};

}  // namespace qvlib::tracking
