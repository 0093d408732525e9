/*
 * Feeds a list of cards to the draw effect, one per request. The constructor copies the cards and
 * creates the effect; on entry the overlay subscribes to the effect's events and starts it. Each
 * "readyForCard" hands over the next card, "drawCardsDone" closes the overlay, and the exit runs
 * the caller's callback.
 */
#include "ui/screens/overlays/drawcardsanim.h"

#include <utility>
#include <vector>

#include "qvlib/eventlistener.h"
#include "qvlib/valuefields.h"
#include "ui/effects/fx_drawcards2.h"
#include "ui/screens/overlays/hosting_overlay.h"

namespace ui::screens::overlays::drawcardsanim {

namespace {

using effects::FxDrawCards2;

// Without a stack object the result is empty, which differs from an object lacking fields: one
// with only x = 5 gives 5, 0, 0, 0.
std::optional<util::gfxutil::ContentArea> stackOf(const Value& params) {
    const Value& stack = qvlib::member(params, "stackPosition");
    if (!stack.is_object()) return std::nullopt;
    return util::gfxutil::ContentArea{qvlib::numberField(stack, "x").value_or(0), qvlib::numberField(stack, "y").value_or(0),
                                      qvlib::numberField(stack, "dx").value_or(0), qvlib::numberField(stack, "dy").value_or(0)};
}

class DrawCardsAnimOverlay : public HostingOverlay {
public:
    DrawCardsAnimOverlay(const Value& params, const common::ScreenCallbacks& callbacks)
        : HostingOverlay(overlayPath), callback_(callbackOf(callbacks, "callback")), stack_(stackOf(params)) {
        const Value& cards = qvlib::member(params, "cards");
        // An empty list would leave the effect waiting for a card that never comes.
        if (!cards.is_array() || cards.empty()) return;
        for (const auto& card : cards) cards_.push_back(std::make_shared<Value>(card));
        effect_ = FxDrawCards2::create({.parent = getView()});
        setHosting(effect_ != nullptr);
    }

private:
    void onEnter() override {
        next_ = 0;
        listener_.setHandler("readyForCardHandler", [this](qvlib::EventDispatcher&, const Value&) { feed(); });
        listener_.setHandler("drawCardsDoneHandler", [this](qvlib::EventDispatcher&, const Value&) { close(); });
        // Both subscriptions and the stack position must be in place before enter(), since the
        // effect may ask for its first card from then on.
        listener_.subscribeTo(*effect_, "readyForCard");
        listener_.subscribeTo(*effect_, "drawCardsDone");
        effect_->update(stack_);
        effect_->enter();
    }
    void onExit() override {
        listener_.unsubscribeFrom(*effect_);
        effect_->exit();
        // The exchange empties the member before the call, so the callback runs at most once even
        // if the overlay exits again.
        if (const auto callback = std::exchange(callback_, nullptr)) callback();
    }
    // Every card but the last is drawn; the last one ends the draw.
    void feed() {
        if (next_ >= cards_.size()) return;
        const auto& card = cards_[next_++];
        // The index has already moved on: with three cards, the first two requests compare 1 and 2
        // with 3 and draw, and the third compares 3 with 3 and finishes. Any later request returns
        // at the check above.
        next_ < cards_.size() ? effect_->drawCard(card) : effect_->drawingFinished(card);
    }

    std::function<void()> callback_;
    std::optional<util::gfxutil::ContentArea> stack_;
    std::vector<game::CardPtr> cards_;
    std::size_t next_ = 0;
    std::shared_ptr<FxDrawCards2> effect_;
    qvlib::EventListener listener_;
};

}  // namespace

void registerOverlay() { registerHostingOverlay<DrawCardsAnimOverlay>(overlayPath); }

}  // namespace ui::screens::overlays::drawcardsanim
