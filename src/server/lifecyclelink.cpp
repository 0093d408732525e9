/*
 * Keeps one process-wide link pointer, null until attached, that a caller of forMove must test
 * before use because a move without a link returns nullptr.
 */
#include "server/lifecyclelink.h"

#include "qvlib/logging/logger.h"

namespace server {

namespace {
LifecycleLink*& attached() {
    static LifecycleLink* link = nullptr;
    return link;
}
}  // namespace

void LifecycleLink::attach(LifecycleLink* link) { attached() = link; }

LifecycleLink* LifecycleLink::forMove(const char* move) {
    if (!attached()) qvlib::logging::getLogger("SERVER").warn("No lifecycle takes the move", move);
    return attached();
}

}  // namespace server
