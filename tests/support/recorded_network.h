// Unit tests of the layers above the network answer its requests themselves.
#pragma once

#include "platform/network/recorded_transport.h"

namespace support {

// Puts a fresh recorded transport under the network layer, which owns it, and returns it.
platform::network::RecordedTransport& installRecordedTransport();

}  // namespace support
