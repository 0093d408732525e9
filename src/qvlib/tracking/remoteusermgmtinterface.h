// The analytics user service: the first time, the device registers ("<base>/user/register")
// and keeps the tracking user id it is given in "tracking.uid" of the documents directory;
// later it logs in with it ("<base>/user/login/<id>"). An answer is a session only with status
// 200 and a record holding `id` and `userId`. Failures are retried every 2000 ms; the attempt
// counter is shared by login and registration and set back only by a success, so a run of
// failures makes ten requests before one "userMgmtError".
//
// The stored id goes into the path percent-encoded, and only when it consists of letters,
// digits, "-", "_", "." and "~"; an id outside that set is refused (from the service it counts
// as a failed answer; from the file it is ignored and the device registers anew). No log line
// carries a session id or a user id.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/io/directoryinterface.h"
#include "qvlib/tracking/usermgmtinterface.h"

namespace qvlib::tracking {

class RemoteUserMgmtInterface : public UserMgmtInterface {
public:
    static constexpr const char* uidFile = "tracking.uid";
    static constexpr int maxAttempts = 10;
    static constexpr double retryDelayMs = 2000;

    explicit RemoteUserMgmtInterface(std::string baseAddress);
    ~RemoteUserMgmtInterface() override;

    void login(bool deleteId = false, const std::optional<std::string>& appVersion = std::nullopt,
               const std::optional<std::string>& locale = std::nullopt) override;
    void emitManualLogin(const Value& session);
    void emitLogin() { emit("userLogin", session_); }
    void emitError(int code, const std::string& phase);

    int requestAttempts() const { return requestAttempts_; }

private:
    enum class Phase { login, registration };
    void send(const std::string& address, Phase phase, bool deleteId, const std::optional<std::string>& appVersion,
              const std::optional<std::string>& locale);
    void retry(bool registration, bool deleteId, const std::optional<std::string>& appVersion,
               const std::optional<std::string>& locale);
    void answered(const platform::network::Event& answer, Phase phase, bool deleteId,
                  const std::optional<std::string>& appVersion, const std::optional<std::string>& locale);
    std::optional<std::string> storedId() const;

    std::string sessionServer_;
    int requestAttempts_ = 1;
    io::DirectoryInterface documents_{platform::files::BaseDir::documents};
    platform::network::RequestId request_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::tracking
