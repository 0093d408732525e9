// The panel of a deck screen mode in its first form: a title that fades in and out with the
// mode. It holds no slots yet, so it neither takes nor gives cards, and it answers for an empty
// panel. Dispatches the events its mode's host listens for and asks the host through
// `onNotEnoughCoins` when coins are short. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"

namespace ui::controls {

class CtrlModePanel : public qvlib::EventDispatcher {
public:
    static constexpr double fadeMs = 500;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "default.center";
    };
    struct Params {
        std::optional<bool> nodnd;
        bool checkCards = false;
    };

    // What a panel short of coins for a training or a fusion asks its host: `coinsNeeded`,
    // `gemsNeeded` and `evolve` in the data, and the way to go on paying all the player's coins
    // plus the gems.
    using PayWithGems = std::function<void(double coins, double gems)>;
    std::function<void(const Value& shortage, const PayWithGems& cbOk)> onNotEnoughCoins;
    void notEnoughCoins(const Value& shortage, const PayWithGems& cbOk) {
        if (onNotEnoughCoins) onNotEnoughCoins(shortage, cbOk);
    }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr getTitle() const { return title_.lock(); }
    bool isDragAndDropOff() const { return nodnd_; }

    void update(const std::optional<Params>& params = std::nullopt);
    void updateComponents() { update(); }
    void fadeIn();
    void fadeOut(std::function<void()> onDone = nullptr);
    void enter() {}
    void exit() { tweens_.cancelAll(); }
    void destroy() { exit(); }

protected:
    // Builds the panel at the options' layout under the title text at the title's layout entry.
    template <typename Panel>
    static std::shared_ptr<Panel> make(const Options& options, const std::string& title, const Value& titleLayout) {
        const auto view = container(options);
        if (!view) return nullptr;
        auto handle = view->own(std::make_shared<Panel>());
        handle->build(view, title, titleLayout);
        return handle;
    }

private:
    static pellux::widgets::WidgetPtr container(const Options& options);
    void build(const pellux::widgets::WidgetPtr& view, const std::string& title, const Value& titleLayout);

    std::weak_ptr<pellux::widgets::Widget> view_, title_;
    bool nodnd_ = true;
    platform::runtime::Lifetime tweens_;
};

}  // namespace ui::controls
