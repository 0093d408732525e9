/*
 * Hands new proxies to the shared widget registry with the container renderer, and swaps their
 * single child in place.
 */
#include "pellux-ui-lib/widgets/proxy.h"

#include "pellux-ui-lib/widgets/container.h"

namespace pellux::widgets {

void Proxy::setDelegate(const ObjectPtr& object) {
    // `child_` names the new object before the old one is removed; passing the current child again
    // re-inserts it and removes nothing.
    const ObjectPtr previous = std::exchange(child_, object);
    if (object) insert(object);
    if (previous && previous != object) previous->removeSelf();
}

ProxyPtr createProxy() {
    ProxyPtr proxy(new Proxy());
    auto options = std::make_shared<WidgetOptions>();
    options->data["layout"] = {{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}, {"alignment", "center"}};
    Widgets::getInstance().build(proxy, options, containerRenderer);
    return proxy;
}

}  // namespace pellux::widgets
