// What the training and the fusion panel of the deck screen share: a title over a framed panel
// that fades in while it slides down from a place higher by its own width, a price in coins with
// its coin icon beside it, the "Ok" button, and the paid run of a backend command. A run locks the
// HUD, sends the command, shows "Loading" when the answer takes 2000 ms, plays the start sound,
// fades the music out, blocks the back key and starts the shine; it completes once both the
// answer ("server") and the shine's opening ("ui", 1000 ms) are in, whichever comes last. A panel
// short of coins asks its host through `onNotEnoughCoins` and starts only when the host calls
// back. Owned by its view.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "ui/effects/fx_card_enhance_shine.h"
#include "ui/widgets/defaultbutton.h"
#include "util/synchronizer.h"

namespace ui::controls {

class CtrlModePanel : public qvlib::EventDispatcher {
public:
    static constexpr double fadeMs = 500;
    static constexpr double loadingDelayMs = 2000;
    static constexpr const char* warningOverlay = "ui.screens.overlays.warning_popup";
    static constexpr const char* coinIcon = "assets/gfx/hud/icons/hud_coinsicon01.png";
    static constexpr const char* startSound = "ui_decksetup_card_enhance_pt0";
    // The empty card slot, which the warnings about the slots show too, and the slots' scale.
    static constexpr const char* slotImage = "assets/gfx/hud/deckedit/cardslot.png";
    static constexpr double slotScale = 1.2;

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
    pellux::widgets::WidgetPtr getPanel() const { return panel_.lock(); }
    pellux::widgets::WidgetPtr getPriceLabel() const { return priceLabel_.lock(); }
    pellux::widgets::WidgetPtr getPriceIcon() const { return priceIcon_.lock(); }
    const std::shared_ptr<widgets::DefaultButton>& getButton() const { return button_; }
    const std::shared_ptr<effects::FxCardEnhanceShine>& getShine() const { return shine_; }
    long long getShownPrice() const { return shownPrice_; }
    bool isButtonHighlighted() const { return highlighted_; }
    // The paid amounts of the run under way; both 0 while none runs.
    double paidCoins() const { return paidCoins_; }
    double paidGems() const { return paidGems_; }
    // Runs the button's current action, as a press does.
    void press() {
        if (action_) action_();
    }

    void fadeIn();
    void fadeOut(std::function<void()> onDone = nullptr);
    // Listens to the slots and the backend's answer (from the first entry on) and enters the parts.
    virtual void enter() = 0;
    virtual void exit() = 0;
    // The removal hook runs it: the shine goes and the panel exits.
    void destroy() {
        removeShine();
        exit();
    }
    virtual ~CtrlModePanel() = default;

protected:
    // The names of one panel's parts: the title, the panel and the price entries of its layout
    // group, its button's ids, and whether the shine is the fusion's.
    struct Look {
        const char* title;
        const char* group;  // the layout group: "enhanceCtrl" or "evolveCtrl"
        const char* titleEntry;
        const char* panelEntry;
        const char* priceEntry;
        const char* priceLabelEntry;
        const char* priceIconEntry;
        const char* buttonEntry;
        Value buttonEventId, buttonHelpId, buttonTutorialId;
        bool evolveShine = false;
    };

    CtrlModePanel() = default;
    // Builds the container at the options' layout, the title, the panel and the shine; the
    // price and the button come with `buildPriceAndButton`, after the panel's own content.
    template <typename Panel>
    static std::shared_ptr<Panel> make(const Options& options) {
        const auto view = container(options);
        if (!view) return nullptr;
        auto handle = view->own(std::make_shared<Panel>());
        handle->self_ = handle;
        handle->buildFrame(view, Panel::look());
        static_cast<CtrlModePanel&>(*handle).build();
        return handle;
    }
    void buildPriceAndButton();
    std::string entry(const char* name) const;

    // Shows the price; the label and the coin icon are placed again.
    void showPrice(long long price);
    void setButton(bool highlighted, std::function<void()> action);
    // Opens the warning overlay with the text and the image; its buttons close it.
    static void warn(const std::string& text, const std::string& image);
    // Starts the run at once when the coins reach the price, else asks the host first.
    void payOrAsk(long long price, bool evolve, const PayWithGems& start);
    // The run's steps before the answer; `send` sends the command with the paid amounts.
    void beginRun(double coins, double gems, const std::function<void()>& send);
    // At completion: the waiting indicator and the shine end, the paid amounts leave the user
    // record.
    void settleRun();
    // A slot's label in the panel at the entry of its layout group, fitted into its box on one line.
    void slotLabel(const std::string& entryName, const std::string& text) const;
    // A slot's view at the slots' scale.
    static void scaleSlot(const pellux::widgets::WidgetPtr& view) {
        if (view) view->xScale = view->yScale = slotScale;
    }
    // A card record's `id`; null without a record.
    static Value idOf(const game::CardPtr& record);
    // An amount as the backend commands carry it: a whole number.
    static Value wholeAmount(double amount) { return static_cast<long long>(std::llround(amount)); }
    void setCompletion(std::function<void()> complete) { barrier_.setCallback(std::move(complete)); }
    void answerArrived() { barrier_.set("server"); }
    void resetBarrier() { barrier_.reset(); }
    void enterShine();
    void exitShine();
    void cancelTweens() { tweens_.cancelAll(); }
    void removeShine();
    const platform::runtime::Lifetime& lifetime() const { return lifetime_; }

    std::weak_ptr<CtrlModePanel> self_;
    bool entered_ = false;
    qvlib::EventListener listener_;

private:
    static pellux::widgets::WidgetPtr container(const Options& options);
    void buildFrame(const pellux::widgets::WidgetPtr& view, const Look& look);
    virtual void build() = 0;
    void openingDone();

    Look look_{};
    std::weak_ptr<pellux::widgets::Widget> view_, title_, panel_, priceLabel_, priceIcon_;
    std::shared_ptr<widgets::DefaultButton> button_;
    std::shared_ptr<effects::FxCardEnhanceShine> shine_;
    std::function<void()> action_;
    bool highlighted_ = false;
    long long shownPrice_ = 0;
    double priceLabelX_ = 0;
    double shownY_ = 0, hiddenY_ = 0;
    double paidCoins_ = 0, paidGems_ = 0;
    util::Synchronizer barrier_{"server", "ui"};
    // The show and hide tweens, cancelled together.
    platform::runtime::Lifetime tweens_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
