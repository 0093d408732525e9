// The socket package: the framed JSON connection (`Socket`) and its debug-log aspect. The game
// starts neither; the framework's chat client is the connection's only user.
#pragma once

namespace qvlib::socket {

inline constexpr const char* socketsAspect = "ASPECT_SOCKETS";

// Registers the debug logger's aspect "ASPECT_SOCKETS".
void init();

}  // namespace qvlib::socket
