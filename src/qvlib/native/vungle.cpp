#include "qvlib/native/vungle.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class Substitute : public Vungle {
public:
    bool isFrameworkAvailable() override { return false; }
    void init(const std::string&) override { logSubstitute({"DUMMY: Vungle init"}); }
};
}  // namespace

Vungle& vungle() { return loadBridgeOrSubstitute<Vungle, Substitute>("vungle"); }

}  // namespace qvlib::native
