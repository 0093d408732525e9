// Bridge of the "heyzap" advertising extension.
#pragma once

namespace qvlib::native {

class Heyzap {
public:
    virtual ~Heyzap() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init() = 0;
};

Heyzap& heyzap();

}  // namespace qvlib::native
