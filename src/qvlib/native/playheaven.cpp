/*
 * Gives callers the PlayHeaven bridge, or a substitute that reports no framework and whose init
 * logs a line without using its arguments.
 */
#include "qvlib/native/playheaven.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class PlayHeavenSubstitute : public PlayHeaven {
public:
    bool isFrameworkAvailable() override { return false; }
    void init(const std::string&, const std::string&) override { logSubstitute({"DUMMY: PlayHeaven init"}); }
};
}  // namespace

PlayHeaven& playheaven() { return loadBridgeOrSubstitute<PlayHeaven, PlayHeavenSubstitute>("playheaven"); }

}  // namespace qvlib::native
