/*
 * Builds the social views' iron border by handing the popup frames' own edge, corner and fill
 * pictures to the widget factory.
 */
#include "ui/components/facebook/iron_frame.h"

#include "factory/uifactory2.h"
#include "ui/components/popups/frame_pieces.h"

namespace ui::components::facebook {

std::shared_ptr<pellux::components::SlicedBox> createIronFrame(const pellux::widgets::WidgetPtr& parent,
                                                                const Value& layout) {
    const auto& pieces = components::popups::edgyIronFrame();
    pellux::widgets::WidgetOptions options;
    // May be null: the invite popup makes its header plate without a parent and leaves it to the
    // frame to adopt it.
    options.parent = parent;
    options.data = {{"layout", layout},
                    {"border", pieces.border},
                    {"corner", pieces.corner},
                    {"background", components::popups::edgyIronFill},
                    {"borderOffset", ironFrameBorderOffset}};
    return factory::uifactory2::createSlicedBorder(options);
}

}  // namespace ui::components::facebook
