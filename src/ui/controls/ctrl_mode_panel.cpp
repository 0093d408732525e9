#include "ui/controls/ctrl_mode_panel.h"

#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/transition/easing.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/components/card_decoration.h"

namespace ui::controls {

namespace {

using platform::transition::Property;

}  // namespace

pellux::widgets::WidgetPtr CtrlModePanel::container(const Options& options) {
    return components::card_parts::container(options.parent, options.layout);
}

void CtrlModePanel::build(const pellux::widgets::WidgetPtr& view, const std::string& title, const Value& titleLayout) {
    view_ = view;
    tweens_.bindTo(*view);
    auto label = std::make_shared<pellux::widgets::WidgetOptions>();
    label->parent = view;
    label->data = {{"layout", titleLayout}, {"style", "defaultCenterBold"}, {"fontSize", 20}, {"txt", _T(title)}};
    label->renderer = &pellux::renderer::shadowedlabelrenderer;
    if (const auto made = pellux::widgets::Ui::createLabel(label)) {
        made->alpha = 0;
        made->isVisible = false;
        title_ = made;
    }
}

void CtrlModePanel::update(const std::optional<Params>& params) {
    if (params && params->nodnd) nodnd_ = *params->nodnd;
}

void CtrlModePanel::fadeIn() {
    tweens_.cancelAll();
    const auto title = getTitle();
    if (!title) return;
    title->isVisible = true;
    platform::transition::Params tween;
    tween.time = fadeMs;
    tween.to = {{Property::alpha, 1}};
    tweens_.to(title, std::move(tween));
}

void CtrlModePanel::fadeOut(std::function<void()> onDone) {
    tweens_.cancelAll();
    const auto title = getTitle();
    if (!title) {
        if (onDone) onDone();
        return;
    }
    platform::transition::Params tween;
    tween.time = fadeMs;
    tween.easing = platform::transition::easing::outExpo;
    tween.to = {{Property::alpha, 0}};
    tween.onComplete = [weak = title_, onDone = std::move(onDone)] {
        if (const auto hidden = weak.lock()) hidden->isVisible = false;
        if (onDone) onDone();
    };
    tweens_.to(title, std::move(tween));
}

}  // namespace ui::controls
