#include "util/idgenerator.h"

#include "platform/singleton.h"

namespace util {

namespace {
using Slot = platform::Singleton<IdGenerator>;
}

IdGenerator& IdGenerator::getInstance() { return Slot::get(); }

void IdGenerator::resetForTests() { Slot::reset(); }

}  // namespace util
