#include "ui/components/comp_flying_money.h"

#include "game/hudmanager.h"
#include "platform/display/text.h"
#include "qvlib/logging/logger.h"
#include "ui/common/screenhelper.h"

namespace ui::components {

std::shared_ptr<CompFlyingMoney> CompFlyingMoney::create(const Value&) {
    const auto view = platform::display::Group::create();
    const auto component = view->own(std::shared_ptr<CompFlyingMoney>(new CompFlyingMoney()));
    component->group_ = view;
    component->lifetime_.bindTo(*view);
    ui::common::screenhelper::placeAt(*view, "default.center");
    return component;
}

bool CompFlyingMoney::showMoneyFlying(double amount, const Value& position, std::function<void()> callback,
                                      const std::string& kind) {
    if (!game::HudManager::getInstance().isInitialized()) {
        qvlib::logging::getLogger("GAME").warn("No HUD for the flying", kind, amount);
        return false;
    }
    platform::display::TextOptions text;
    text.text = qvlib::logging::textForm(Value(amount));
    auto label = platform::display::newText(getViewObject().get(), text);
    const auto at = [&position](const char* key) {
        const Value& value = position.is_object() && position.contains(key) ? position[key] : Value();
        return value.is_number() ? value.get<double>() : 0.0;
    };
    label->x = at("x");
    label->y = at("y");
    lifetime_.performWithDelay(flightMs, [this, label, callback = std::move(callback)] {
        label->removeSelf();
        if (entered_ && callback) callback();
    });
    return true;
}

}  // namespace ui::components
