/*
 * Bundles references to the connectivity checker and the HTTP queue.
 */
#include "qvlib/network/init.h"

namespace qvlib::network {

Package init() { return {ConnectivityChecker::getInstance(), Http::getInstance()}; }

}  // namespace qvlib::network
