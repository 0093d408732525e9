/*
 * Provides crashreporting(): the loaded extension, or a substitute that reports itself unavailable
 * and only logs.
 */
#include "qvlib/native/crashreporting.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class CrashReportingSubstitute : public CrashReporting {
public:
    bool isFrameworkAvailable() override { return false; }
    void init() override { logSubstitute({"CRASHREPORTING DUMMY initialised crash reporter"}); }
    void reportCrash(const std::string& text, const std::string& moreText) override {
        // Both texts go into the log line in full, and nothing is sent or kept for later.
        logSubstitute({"CRASHREPORTING DUMMY reported crash with text: " + text, moreText});
    }
};
}  // namespace

CrashReporting& crashreporting() { return loadBridgeOrSubstitute<CrashReporting, CrashReportingSubstitute>("crashreporting"); }

}  // namespace qvlib::native
