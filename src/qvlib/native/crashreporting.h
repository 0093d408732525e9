// Bridge of the "crashreporting" extension.
#pragma once

#include <string>

namespace qvlib::native {

// Callers use this interface whether or not the extension loaded; the substitute answers false to
// isFrameworkAvailable().
class CrashReporting {
public:
    virtual ~CrashReporting() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init() = 0;
    virtual void reportCrash(const std::string& text, const std::string& moreText) = 0;
};

CrashReporting& crashreporting();

}  // namespace qvlib::native
