// Bridge of the "tapjoy" advertising extension.
#pragma once

#include <string>

namespace qvlib::native {

class Tapjoy {
public:
    virtual ~Tapjoy() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(const std::string& appId, const std::string& secret) = 0;
};

Tapjoy& tapjoy();

}  // namespace qvlib::native
