#include "ui/components/comp_card_v3.h"

namespace ui::components {

std::shared_ptr<CompCardV3> CompCardV3::create(const Value& options) {
    const auto view = platform::display::Group::create();
    const auto card = view->own(std::shared_ptr<CompCardV3>(new CompCardV3()));
    card->options_ = options;
    card->group_ = view;
    return card;
}

}  // namespace ui::components
