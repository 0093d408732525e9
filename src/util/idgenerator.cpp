#include "util/idgenerator.h"

namespace util {

namespace {
IdGenerator instance;
}

IdGenerator& IdGenerator::getInstance() { return instance; }

void IdGenerator::resetForTests() { instance = IdGenerator(); }

}  // namespace util
