/*
 * Forwards to process-wide singletons, so that tests can install the image index and step virtual
 * time.
 */
#include "support/fixture.h"

#include "qvimage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"

namespace support {

void installSkinImageIndex() { qvlib::display::AutoHD::getInstance().setImageData(qvimage::skinImageIndex()); }

void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

}  // namespace support
