// Bridge of the "playheaven" advertising extension.
#pragma once

#include <string>

namespace qvlib::native {

class PlayHeaven {
public:
    virtual ~PlayHeaven() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(const std::string& appToken, const std::string& secret) = 0;
};

PlayHeaven& playheaven();

}  // namespace qvlib::native
