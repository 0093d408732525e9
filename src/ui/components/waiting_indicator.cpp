/*
 * Joins a click catcher and a server-wait banner into the one indicator that the HUD works with.
 * Apart from switching the catcher, the class forwards its calls to the banner. The factory hands
 * out an indicator only when both components exist, and installWaitingIndicator registers that
 * factory with the HUD manager.
 */
#include "ui/components/waiting_indicator.h"

#include "ui/components/comp_clickcatcher.h"
#include "ui/components/comp_server_wait.h"

namespace ui::components {

namespace {

class WaitingIndicator : public game::HudManager::WaitingIndicator {
public:
    // Both pointers must be set, since the methods use them without a check.
    WaitingIndicator(std::shared_ptr<CompServerWait> banner, std::shared_ptr<CompClickCatcher> catcher)
        : banner_(std::move(banner)), catcher_(std::move(catcher)) {}

    platform::display::ObjectPtr catcherView() const override { return catcher_->getViewObject(); }
    void setCatcherActive(bool active) override {
        if (active) {
            catcher_->enter();
            // The empty callback means that a tap on the active catcher triggers nothing here.
            catcher_->update({.callback = [] {}, .active = true});
        } else {
            // Switching off mirrors switching on: the catcher is made inactive first and exits
            // last.
            catcher_->setActive(false);
            catcher_->exit();
        }
    }
    platform::display::ObjectPtr bannerView() const override { return banner_->getViewObject(); }
    bool isBannerActive() const override { return banner_->isActive(); }
    void scheduleTimer(double delay, const std::string& text) override { banner_->scheduleTimer(delay, text); }
    void abort() override { banner_->abort(); }
    void activateProgress() override { banner_->activateProgress(); }
    void deactivateProgress() override { banner_->deactivateProgress(); }
    void activateCustomText(const std::string& text) override { banner_->activateCustomText(text); }
    void deactivateCustomText() override { banner_->deactivateCustomText(); }
    void setMaxProgress(double max) override { banner_->setMaxProgress(max); }
    void setProgress(double value) override { banner_->setProgress(value); }
    std::string shownText() const override { return banner_->shownText(); }

private:
    std::shared_ptr<CompServerWait> banner_;
    std::shared_ptr<CompClickCatcher> catcher_;
};

}  // namespace

std::unique_ptr<game::HudManager::WaitingIndicator> createWaitingIndicator() {
    auto banner = CompServerWait::create();
    auto catcher =
        CompClickCatcher::create({.layout = "default.center", .color = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 128}}});
    // If either component fails, the other is dropped as well and the caller gets nullptr instead
    // of half an indicator.
    if (!banner || !catcher) return nullptr;
    return std::make_unique<WaitingIndicator>(std::move(banner), std::move(catcher));
}

void installWaitingIndicator() { game::HudManager::setWaitingIndicatorFactory(createWaitingIndicator); }

}  // namespace ui::components
