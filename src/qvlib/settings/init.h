// The settings package: registers its logger aspect ASPECT_SETTINGS.
#pragma once

namespace qvlib::settings {

void init();

}  // namespace qvlib::settings
