// The localisation package: registers its logger aspect ASPECT_LOCA.
#pragma once

namespace qvlib::loca {

void init();

}  // namespace qvlib::loca
