// The fullscreen card viewer: a dimmed backdrop, the card drawn large in high resolution with its
// border and ability arrows, and under it the big stats box with the zoom button and the sell or
// complete button. It grows out of the tapped card widget and shrinks back into it or fades out,
// zooms the card to the whole screen and plays the card-piece completion. It never closes, sells
// or assembles by itself: it dispatches "cardClicked" {sender} for a tap or the back key,
// "sellCard" and "completeCard" for the buttons, and its host acts on them (util/cardutil).
// While an animation runs it is busy and swallows taps and the back key. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/deck.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_stats_big.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_clickcatcher.h"

namespace ui::components {

// What a viewer grows out of and shrinks back into: a card widget, whose decorations fade out and
// back in with it, or any other tapped picture (an album thumbnail, a row's card button). Held
// weakly; an empty anchor lets the viewer open in place and fade out.
class ViewerAnchor {
public:
    ViewerAnchor() = default;
    ViewerAnchor(std::nullptr_t) {}
    ViewerAnchor(const std::shared_ptr<CompCardV3>& card);
    explicit ViewerAnchor(const std::shared_ptr<platform::display::DisplayObject>& view) : view_(view) {}

    std::shared_ptr<CompCardV3> card() const { return card_.lock(); }
    std::shared_ptr<platform::display::DisplayObject> view() const { return view_.lock(); }
    // The anchor's width on the screen.
    double screenWidth() const;

private:
    std::weak_ptr<CompCardV3> card_;
    std::weak_ptr<platform::display::DisplayObject> view_;
};

class CompCardfullscreenV3 : public qvlib::EventDispatcher {
public:
    static constexpr const char* frameBoxLayout = "cardFullscreen.frameBox";
    static constexpr double growMs = 500;
    static constexpr double zoomMs = 400;
    static constexpr double fadeMs = 450;
    static constexpr double frameBoxMs = 400;
    static constexpr double completeSpeed = 1.15;

    struct Options {
        platform::display::GroupPtr parent;  // none: the HUD's effects layer, else the stage
        Value layout = "default.center";
        std::optional<bool> cardKnown{};
        bool cardPiece = false;
        bool onlyZoomButton = false;
        std::optional<bool> showXpBarInBorder{};
        std::optional<bool> showEvolutionLevelInBorder{};
    };
    struct Glide {
        double time = frameBoxMs;
        double delay = 0;
    };

    static std::shared_ptr<CompCardfullscreenV3> create(const Options& options);
    // The completion animation for a piece count; none for counts without one.
    static std::optional<std::string> completeAnimationFor(const Value& pieces);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    // Ignored without data. The first call builds the large card; every call renews the stats box.
    void setCardData(const game::CardPtr& data);
    const game::CardPtr& getCardData() const { return data_; }
    const std::shared_ptr<CompCardStatsBig>& getFrameBox() const { return frameBox_; }
    const std::shared_ptr<CompCardV3>& getCardWidget() const { return card_; }
    void completeBtnOff();
    void updateCard(CardParams params);
    void updatedPieces() {}
    void fadeOutCardpieceOverlay(std::optional<double> time = std::nullopt, std::function<void()> onDone = nullptr);

    void scaleUpFrom(const ViewerAnchor& source, std::function<void()> onDone = nullptr, bool noBackdrop = false,
                     bool keepSource = false);
    void scaleDownTo(const ViewerAnchor& target, std::function<void()> onDone = nullptr, bool noBackdrop = false);
    void fadeOut(std::function<void()> onDone = nullptr, bool fadeCard = true);
    // Plays the completion for the stored card's `pieces`; for other counts nothing (and no `onDone`).
    void startCompleteAnimation(std::function<void()> onDone = nullptr);
    void moveOutFrameBox(const Glide& glide, std::function<void()> onDone = nullptr);
    void moveInFrameBox(const Glide& glide, std::function<void()> onDone = nullptr);

    bool isBusy() const { return busy_; }
    bool isZoomed() const { return zoom_.has_value(); }

    void enter();
    void exit();
    void destroy() { exit(); }

private:
    struct Pose {
        double x = 0, y = 0, xScale = 1, yScale = 1;
    };

    void build(const Options& options);
    void buildCard();
    void setBusy(bool busy);
    // Not busy, then the caller's callback.
    void finishAnimation(std::function<void()> onDone);
    void glideCard(const Pose& to, double time, bool expo, std::function<void()> onDone);
    void fadeBackdrop(double from, double to, double time);
    void fadeDecorations(const ViewerAnchor& anchor, double alpha, double time);
    void fadeBorderAndArrows(double alpha, double borderMs, double arrowsMs);
    std::optional<Pose> poseOnto(const ViewerAnchor& anchor) const;
    void growFromSource(ViewerAnchor source, std::function<void()> onDone, bool noBackdrop, bool keepSource);
    void zoom();
    void zoomOut();
    void onBackKey();
    bool onTouch(const platform::display::TouchEvent& event);
    void emitClicked();

    Options options_;
    std::weak_ptr<CompCardfullscreenV3> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> backdrop_;
    std::shared_ptr<CompClickCatcher> catcher_;
    std::shared_ptr<CompCardStatsBig> frameBox_;
    std::shared_ptr<CompCardV3> card_;
    std::shared_ptr<CompAnimPlayer> completion_;
    game::CardPtr data_;
    Pose home_;
    double frameBoxY_ = 0;
    double frameBoxHeight_ = 0;
    std::optional<Pose> zoom_;
    bool busy_ = false;
    bool entered_ = false;
    bool exited_ = false;
    bool touchBegan_ = false;
    std::optional<platform::display::HandlerId> touchListener_;
    qvlib::EventListener boxListener_;
    // The viewer's tweens and its timers, apart from its guarded callbacks: the back key cancels both.
    platform::runtime::Lifetime tweens_;
    platform::runtime::Lifetime timers_;
    platform::runtime::Lifetime lifetime_;
};

// Builds a viewer for the card, grows it out of `source` and enters it; the first "cardClicked"
// or "closeCard" closes it (shrinking onto `source`, or fading out for the second function) and
// then calls `onClosed`, which removes it. `completeAnimation` plays the piece completion after
// the growth.
struct FullCardParams {
    CompCardfullscreenV3::Options options;
    bool completeAnimation = false;
};
std::shared_ptr<CompCardfullscreenV3> createFullCardWithDefaultScaleBehaviour(const FullCardParams& params,
                                                                             const game::CardPtr& cardData,
                                                                             const ViewerAnchor& source,
                                                                             std::function<void()> onClosed);
std::shared_ptr<CompCardfullscreenV3> createFullCardWithScaleUpBehaviour(const FullCardParams& params,
                                                                        const game::CardPtr& cardData,
                                                                        const ViewerAnchor& source,
                                                                        std::function<void()> onClosed);

}  // namespace ui::components
