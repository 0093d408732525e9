// The utils package: registers the debug logger's aspect "ASPECT_UTILS".
#pragma once

namespace qvlib::utils {
void init();
}  // namespace qvlib::utils
