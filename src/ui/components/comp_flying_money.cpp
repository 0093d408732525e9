/*
 * Puts the amount on a label at the given spot and hands that label to the HUD, which reports back
 * when it lands. Whether the handover worked is read from the label's parent, not from a return
 * value. A landing passes the lifetime guard first and then the entered_ check.
 */
#include "ui/components/comp_flying_money.h"

#include "game/hudmanager.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/screenhelper.h"

namespace ui::components {

std::shared_ptr<CompFlyingMoney> CompFlyingMoney::create(const Value&, platform::display::Group* parent) {
    const auto view = platform::display::Group::create(parent);
    // The view owns the component, which holds only a weak reference back, so the two form no
    // ownership cycle.
    const auto component = view->own(std::shared_ptr<CompFlyingMoney>(new CompFlyingMoney()));
    component->group_ = view;
    component->lifetime_.bindTo(*view);
    ui::common::screenhelper::placeAt(*view, "default.center");
    return component;
}

bool CompFlyingMoney::showMoneyFlying(const Value& text, const Value& position, std::function<void()> onArrived,
                                      const std::string& kind) {
    const auto view = getViewObject();
    if (!view) return false;
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    // A string is shown unchanged; any other value, such as the number 250, goes through textForm
    // first.
    options->data = {{"layout", "default.centerPoint"},
                     {"style", "defaultCenterBold"},
                     {"fontSize", fontSize},
                     {"txt", text.is_string() ? text.get<std::string>() : qvlib::logging::textForm(text)}};
    options->parent = view;
    options->renderer = &pellux::renderer::shadowedlabelrenderer;
    const auto label = pellux::widgets::Ui::createLabel(options);
    if (!label) return false;
    label->toFront();
    // A missing coordinate counts as 0, so {x: 40} puts the label at 40, 0.
    label->x = qvlib::numberField(position, "x").value_or(0);
    label->y = qvlib::numberField(position, "y").value_or(0);
    label->alpha = startAlpha;
    label->xScale = label->yScale = startScale;
    // The HUD bar with a target of that kind takes the label; otherwise it stays where it was put.
    auto& hud = game::HudManager::getInstance();
    if (hud.getHudElement("statusBar")) {
        hud.receiveObject(kind, label,
                          lifetime_.guard([this, onArrived = std::move(onArrived)] { arrived(onArrived); }));
    }
    // Still being a child of this view means nobody took the label, which also covers a HUD
    // without a status bar.
    if (label->parent() == view.get()) {
        qvlib::logging::getLogger("GAME").warn("comp_flying_money: no HUD target", kind);
        return false;
    }
    return true;
}

void CompFlyingMoney::arrived(const std::function<void()>& onArrived) const {
    // The flag is read at landing, not at launch, so an exit in mid-flight silences labels already
    // under way.
    if (entered_ && onArrived) onArrived();
}

}  // namespace ui::components
