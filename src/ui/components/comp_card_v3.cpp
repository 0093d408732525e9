#include "ui/components/comp_card_v3.h"

namespace ui::components {

std::shared_ptr<CompCardV3> CompCardV3::create(const Value& options) {
    std::shared_ptr<CompCardV3> card(new CompCardV3());
    card->options_ = options;
    card->group_ = platform::display::Group::create();
    return card;
}

}  // namespace ui::components
