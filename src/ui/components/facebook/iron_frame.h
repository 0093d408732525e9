// The iron frame the social views stand on: the edgy iron border with its inner fill, which stops
// half the border offset short of each edge.
#pragma once

#include <memory>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components::facebook {

inline constexpr double ironFrameBorderOffset = 20;

// The iron frame in `parent` on `layout` (an id or an inline entry); nothing when it cannot be made.
std::shared_ptr<pellux::components::SlicedBox> createIronFrame(const pellux::widgets::WidgetPtr& parent,
                                                                const Value& layout);

}  // namespace ui::components::facebook
