// The backend answer path: the bytes are the body of a 200 answer to a command of a fresh client
// whose player-state managers are connected; they go through the limited parse and the message
// table into the managers.
#include <cstdlib>

#include "fuzz/fuzz_target.h"
#include "game/playerstate.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "server/server.h"
#include "support/recorded_network.h"

FUZZ_TARGET(backend_answer) {
    fuzz::freshProcess();
    auto& transport = support::installRecordedTransport();
    transport.setResponder([body = std::string(input)](const platform::network::Request&) {
        return platform::network::RecordedTransport::Answer{200, body};
    });
    game::connectPlayerState();
    server::ServerInterface::getInstance().request("user/me", {}, true);
    platform::runtime::Runtime::getInstance().advance(100);
    // The command went out and so its answer was handled; anything else would test nothing.
    if (transport.requests().empty()) std::abort();
    fuzz::freshProcess();
}
