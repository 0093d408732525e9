// What an overlay shows when it was opened without the data it needs: nothing. It logs why and
// closes itself once, on the tick after it has entered, and pushes no back handler.
#pragma once

#include <string>

#include "platform/runtime/lifetime.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::overlays {

class SelfClosingOverlay : public common::screenhelper::Screen {
public:
    SelfClosingOverlay(std::string path, std::string reason);
    void enter() override;

private:
    void close();

    std::string path_;
    std::string reason_;
    bool closing_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::overlays
