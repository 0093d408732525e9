/*
 * Gives the network layer a new recorded transport; the reference is taken before the move, which
 * leaves the unique_ptr empty.
 */
#include "support/recorded_network.h"

#include <memory>

#include "platform/network/network.h"

namespace support {

platform::network::RecordedTransport& installRecordedTransport() {
    auto transport = std::make_unique<platform::network::RecordedTransport>();
    auto& recorded = *transport;
    platform::network::Network::getInstance().setTransport(std::move(transport));
    return recorded;
}

}  // namespace support
