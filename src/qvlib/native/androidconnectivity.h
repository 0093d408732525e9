// Bridge of the "networkconnectivity" extension: whether the network is reachable over WiFi
// and over cellular. The substitute reports both as reachable.
#pragma once

namespace qvlib::native {

class AndroidConnectivity {
public:
    struct Connectivity {
        bool wifi = false;
        bool cellular = false;
    };
    virtual ~AndroidConnectivity() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual Connectivity getNetworkConnectivity() = 0;
};

AndroidConnectivity& androidconnectivity();

}  // namespace qvlib::native
