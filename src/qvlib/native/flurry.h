// Bridge of the "flurry" analytics extension.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace qvlib::native {

class Flurry {
public:
    virtual ~Flurry() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(const std::string& appId) = 0;
    virtual void logEvent(const std::string& name, const Value& parameters) = 0;
};

Flurry& flurry();

}  // namespace qvlib::native
