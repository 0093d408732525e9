// The developer's texture-memory label: `show` puts a label at the layout entry "hud.mem" with
// the texture memory in use, rewritten every 1000 ms ("12.3 MB": the first four characters of the
// megabytes written with six decimals); a tap on it takes it away, and `show` may bring it again.
// A second `show` while it stands does nothing. Nothing in the game shows it.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace pellux::common {

class Performance {
public:
    static constexpr double refreshMs = 1000;

    static Performance& getInstance();

    void show();
    bool isShown() const { return !group_.expired(); }
    widgets::WidgetPtr label() const { return label_.lock(); }

    static std::string textureText(double bytes);

private:
    void refresh();
    void hide();

    std::weak_ptr<platform::display::Group> group_;
    std::weak_ptr<widgets::Widget> label_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace pellux::common
