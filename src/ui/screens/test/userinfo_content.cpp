/*
 * Builds a container image under the given view, hangs the background picture in it and returns
 * the container, so that callers can use it as the parent of their own widgets.
 */
#include "ui/screens/test/userinfo_content.h"

#include "factory/uifactory2.h"

namespace ui::screens::test {

pellux::widgets::WidgetPtr createUserInfoContent(const platform::display::GroupPtr& view) {
    pellux::widgets::WidgetOptions containerOptions;
    containerOptions.parent = view;
    containerOptions.data = {{"layout", "userinfo.content"}};
    const auto content = factory::uifactory2::createImage(containerOptions);
    pellux::widgets::WidgetOptions backgroundOptions;
    backgroundOptions.parent = content;
    backgroundOptions.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}, {"alignment", "center"}}},
                              {"img", "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg"},
                              {"autoScale", false}};
    // If the picture cannot be made, the container is still returned, just without a background.
    if (const auto picture = factory::uifactory2::createImage(backgroundOptions)) picture->xScale = picture->yScale = 1.25;
    return content;
}

}  // namespace ui::screens::test
