// The framework's network package: the connectivity checker and the HTTP queue.
#pragma once

#include "qvlib/network/connectivitychecker.h"
#include "qvlib/network/http.h"

namespace qvlib::network {

struct Package {
    network::ConnectivityChecker& ConnectivityChecker;
    network::Http& Http;
};

Package init();

}  // namespace qvlib::network
