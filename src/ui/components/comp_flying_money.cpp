#include "ui/components/comp_flying_money.h"

#include "game/hudmanager.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "ui/common/screenhelper.h"

namespace ui::components {

using platform::runtime::Runtime;

std::shared_ptr<CompFlyingMoney> CompFlyingMoney::create(const Value&) {
    std::shared_ptr<CompFlyingMoney> component(new CompFlyingMoney());
    component->group_ = platform::display::Group::create();
    ui::common::screenhelper::placeAt(*component->group_, "default.center");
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
    auto label = platform::display::newText(group_.get(), text);
    const auto at = [&position](const char* key) {
        const Value& value = position.is_object() && position.contains(key) ? position[key] : Value();
        return value.is_number() ? value.get<double>() : 0.0;
    };
    label->x = at("x");
    label->y = at("y");
    Runtime::getInstance().performWithDelay(flightMs, [self = shared_from_this(), label, callback = std::move(callback)] {
        label->removeSelf();
        if (self->entered_ && callback) callback();
    });
    return true;
}

}  // namespace ui::components
