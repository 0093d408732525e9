#include "qvlib/variants/init.h"

namespace qvlib::variants {

void init() { logging::DebugLogger::getInstance().addAspect(variantsAspect); }

}  // namespace qvlib::variants
