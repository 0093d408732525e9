/*
 * Adapts the exit popup to the HUD manager's question interface and installs a factory that
 * creates, enters and shows the popup each time a question is asked for.
 */
#include "ui/components/exit_question.h"

#include "ui/components/comp_exit_popup.h"

namespace ui::components {

namespace {

// Owns the popup strongly, and the factory rejects a null one, so both calls use it without a
// check.
class ExitQuestion : public game::HudManager::ExitQuestion {
public:
    explicit ExitQuestion(std::shared_ptr<CompExitPopup> popup) : popup_(std::move(popup)) {}

    platform::display::ObjectPtr view() const override { return popup_->getViewObject(); }
    platform::display::ObjectPtr button(bool ok) const override {
        const auto frame = popup_->frame();
        const auto button = frame ? (ok ? frame->okButton() : frame->cancelButton()) : nullptr;
        const auto target = button ? button->button() : nullptr;
        if (!target) return nullptr;
        // A button with a collider of its own is represented by that collider, otherwise by the
        // button itself.
        return target->collider ? target->collider : platform::display::ObjectPtr(target);
    }

private:
    std::shared_ptr<CompExitPopup> popup_;
};

std::unique_ptr<game::HudManager::ExitQuestion> createExitQuestion(std::function<void(bool)> answer) {
    auto popup = CompExitPopup::create({.layout = "default.center"}, std::move(answer));
    if (!popup) return nullptr;
    popup->enter();
    popup->show();
    return std::make_unique<ExitQuestion>(std::move(popup));
}

}  // namespace

void installExitQuestion() { game::HudManager::setExitQuestionFactory(createExitQuestion); }

}  // namespace ui::components
