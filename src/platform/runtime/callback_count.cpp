/*
 * Keeps one process-wide tally that starts at zero, with no reset.
 */
#include "platform/runtime/callback_count.h"

namespace platform::runtime {

namespace {
std::uint64_t count = 0;
}  // namespace

std::uint64_t callbacksRun() { return count; }

void countCallback() { ++count; }

}  // namespace platform::runtime
