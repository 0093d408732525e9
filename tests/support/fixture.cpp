#include "support/fixture.h"

#include "qvimage.h"
#include "qvlib/display/autohd.h"

namespace support {

void installSkinImageIndex() { qvlib::display::AutoHD::getInstance().setImageData(qvimage::skinImageIndex()); }

}  // namespace support
