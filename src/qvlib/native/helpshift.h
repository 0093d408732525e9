// Bridge of the "helpshift" help-desk extension.
#pragma once

#include <optional>
#include <string>

namespace qvlib::native {

class Helpshift {
public:
    struct Identity {
        std::string appKey;
        std::string domain;
        std::string androidAppId;
    };
    virtual ~Helpshift() = default;
    virtual bool isFrameworkAvailable() = 0;
    // With the identity on Android, without it elsewhere.
    virtual void init(const std::optional<Identity>& identity) = 0;
    virtual void setUserName(const std::string& name) = 0;
    virtual void setUserID(const std::string& id) = 0;
    virtual void showFAQ() = 0;
};

Helpshift& helpshift();

}  // namespace qvlib::native
