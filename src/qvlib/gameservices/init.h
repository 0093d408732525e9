// The game-services package: registers the debug logger's aspect "ASPECT_GAMENETWORK".
#pragma once

namespace qvlib::gameservices {
void init();
}  // namespace qvlib::gameservices
