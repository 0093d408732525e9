/*
 * Adds the rating aspect to the debug logger's aspects.
 */
#include "qvlib/rating/init.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::rating {

void init() { logging::DebugLogger::getInstance().addAspect(ratingAspect); }

}  // namespace qvlib::rating
