/*
 * Keeps the fuzz targets by name and gives each run fresh process state.
 */
#include "fuzz/fuzz_target.h"

#include "platform/log.h"
#include "support/process_state.h"

namespace fuzz {

namespace {

std::map<std::string, Target>& registry() {
    // Created on first use, so targets can register from static initialisers of other files in any
    // order.
    static std::map<std::string, Target> targets;
    return targets;
}

}  // namespace

bool registerTarget(const std::string& name, Target target) {
    registry()[name] = target;
    return true;
}

const std::map<std::string, Target>& targets() { return registry(); }

void freshProcess() {
    support::resetProcessState();
    platform::setLogSink([](platform::LogLevel, const std::string&) {});
}

}  // namespace fuzz
