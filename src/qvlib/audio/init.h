// The audio package: registers its logging aspect.
#pragma once

namespace qvlib::audio {

void init();

}  // namespace qvlib::audio
