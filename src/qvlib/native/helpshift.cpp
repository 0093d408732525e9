/*
 * Provides helpshift(): the loaded extension, or a substitute that reports itself unavailable and
 * logs only which call was made.
 */
#include "qvlib/native/helpshift.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class HelpshiftSubstitute : public Helpshift {
public:
    bool isFrameworkAvailable() override { return false; }
    void init(const std::optional<Identity>&) override { logSubstitute({"DUMMY: Helpshift init"}); }
    // The name is neither logged nor kept, and setUserID treats the id alike.
    void setUserName(const std::string&) override { logSubstitute({"DUMMY: Helpshift setUserName"}); }
    void setUserID(const std::string&) override { logSubstitute({"DUMMY: Helpshift setUserID"}); }
    void showFAQ() override { logSubstitute({"DUMMY: Helpshift showFAQ"}); }
};
}  // namespace

Helpshift& helpshift() { return loadBridgeOrSubstitute<Helpshift, HelpshiftSubstitute>("helpshift"); }

}  // namespace qvlib::native
