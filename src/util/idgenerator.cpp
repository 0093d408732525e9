/*
 * Keeps the shared generator in a singleton slot; resetting the slot restarts the ids.
 */
#include "util/idgenerator.h"

#include "platform/singleton.h"

namespace util {

namespace {
using IdGeneratorSlot = platform::Singleton<IdGenerator>;
}

IdGenerator& IdGenerator::getInstance() { return IdGeneratorSlot::get(); }

void IdGenerator::resetForTests() { IdGeneratorSlot::reset(); }

}  // namespace util
