// Bridge of the "vungle" advertising extension.
#pragma once

#include <string>

namespace qvlib::native {

class Vungle {
public:
    virtual ~Vungle() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(const std::string& appId) = 0;
};

Vungle& vungle();

}  // namespace qvlib::native
