// The rating package: its debug-log aspect; the manager is qvlib::rating::RatingsManager.
#pragma once

namespace qvlib::rating {

inline constexpr const char* ratingAspect = "ASPECT_RATING";

// Registers the debug logger's aspect "ASPECT_RATING".
void init();

}  // namespace qvlib::rating
