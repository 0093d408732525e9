// The card carousel: card widgets on an arc in a card layer, the card nearest the middle largest
// and in front. It scrolls with the finger and with inertia, snaps a card to the middle when it
// comes to rest, lets a vertical movement over a card pull that card out into the screen's drag
// and drop, and takes cards dropped back into it, parting its cards where a hovering card would
// go. As the source of its drags it shows a refusing container's message in the warning popup.
// Dispatches "cardDropped" {card, sender} after a card was dropped into it. The rotation tweens
// that straighten returning cards belong to the slider. Owned by its view.
//
// Cards come as widgets (`addCard`) or as records (`addCardRecord`). For records the slider builds
// widgets through its card maker only for the cards on the arc and `keptBeyondArc` either side, a
// few a frame, and hands the widgets of cards that scrolled further away to cards that come in,
// as a recycling list does: a large collection costs a record each, not a widget each.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/common/dragndrop.h"
#include "ui/components/comp_card_v3.h"

namespace ui::components {

class CompCardslider2 : public qvlib::EventDispatcher {
public:
    static constexpr double angleStep = 20;          // degrees between neighbours
    static constexpr double degreesPerOffset = 0.1;  // 10 offset units are one degree
    static constexpr double arcLimit = 100;          // shown from −100° to 100°, both included
    static constexpr double blendPerMs = 0.006;
    static constexpr double designWidth = 320;
    static constexpr double layerDrop = 9;
    static constexpr double layerScale = 1.15;
    static constexpr double createdOffset = 200;
    static constexpr double enteredOffset = 100;
    static constexpr double scrollDistance = 20;
    static constexpr double dragDistance = 10;
    static constexpr double maxVelocity = 6;
    static constexpr double friction = 0.95;
    static constexpr double restVelocity = 0.01;
    static constexpr double snapVelocity = 0.3;
    static constexpr double edgeBrake = 0.8;
    static constexpr double settleMs = 300;
    static constexpr double settleAfterDragMs = 1000;
    static constexpr double restBeforeLiftMs = 100;
    static constexpr double straightenMs = 150;
    static constexpr double blendOutMs = 200;
    static constexpr double gapMargin = 10;
    static constexpr double gapDecay = 0.9;
    static constexpr double liftRise = 50;
    static constexpr double liftScale = 0.7;
    static constexpr double liftRotation = -10;
    static constexpr double emptyWidthFactor = 0.85;
    static constexpr const char* warningOverlay = "ui.screens.overlays.warning_popup";
    static constexpr int keptBeyondArc = 2;
    static constexpr int cardsBuiltAFrame = 4;

    // --- the arc's arithmetic (cards are numbered from 1) ---

    // The angle in degrees of card i at the offset.
    static double angleOf(int i, double offset);
    static bool isOnArc(double angle) { return angle >= -arcLimit && angle <= arcLimit; }
    struct Pose {
        double x = 0, y = 0, scale = 0;
    };
    // Where a card at the angle rests for the card width w, shifted sideways by the gap.
    static Pose arcPose(double angle, double w, double gapShift = 0);
    // The card numbers that can be on the arc at the offset, widened by one on each side.
    struct Window {
        int first = 0, last = 0;
    };
    static Window searchWindow(double offset);
    // The insertion index of the point x among cards whose x are `xs` (card i at xs[i − 1]):
    // 0 before the first, n after the last, i between cards i and i + 1; none when x lies off
    // the cards that can be on the arc.
    static std::optional<int> insertionIndex(double offset, const std::vector<double>& xs, double x);
    enum class Gesture { none, scroll, drag };
    // What a movement (dx, dy) from the touch's start decides; none while undecided.
    static Gesture decideGesture(double dx, double dy, bool cardUnder, bool dragAllowed);
    // The velocity after a finger movement of dx points in dt ms; a sample without time passed
    // leaves it alone, and anything not finite counts as 0.
    static double nextVelocity(double velocity, double dx, double dt);

    struct Options {
        platform::display::GroupPtr parent;
        Value layout;
        Value eventid{}, tutorialId{};
        bool nodnd = false;
    };
    struct Update {
        bool nodnd = false;
    };
    // Builds the widget of a card given as a record; a widget is reused only for a card of the same
    // kind (an empty kind when none is given).
    struct CardMaker {
        std::function<std::shared_ptr<CompCardV3>(const game::CardPtr&)> build;
        std::function<std::string(const game::CardPtr&)> kind;
    };

    static std::shared_ptr<CompCardslider2> create(const Options& options);
    // The live slider whose view this is; none for any other object.
    static std::shared_ptr<CompCardslider2> fromView(const platform::display::ObjectPtr& view);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    platform::display::GroupPtr getCardLayer() const { return layer_.lock(); }

    void addCard(const std::shared_ptr<CompCardV3>& card);
    void addCardAnimated(const std::shared_ptr<CompCardV3>& card);
    void setCardMaker(CardMaker maker) { maker_ = std::move(maker); }
    void addCardRecord(const game::CardPtr& record);
    // The widgets of all cards in order (cards given as records have one only while near the
    // arc); the slider is empty afterwards and the widgets stay where they are.
    std::vector<std::shared_ptr<CompCardV3>> getAllCards();
    // Empties the slider and removes the widgets it holds: a few at once, the rest hidden at once
    // and removed a few a frame (removing hundreds of cards in one frame holds it for tens of ms).
    void destroyAllCards();
    std::size_t getNumberOfCards() const { return cards_.size(); }
    // The widgets the slider holds: those of its cards and the spare ones kept for reuse.
    std::size_t getNumberOfBuiltCards() const;
    // Card i (from 1), none out of range or while a card given as a record has no widget.
    std::shared_ptr<CompCardV3> getCard(int i) const {
        return i >= 1 && i <= static_cast<int>(cards_.size()) ? cards_[static_cast<std::size_t>(i - 1)].card : nullptr;
    }
    void selectCard(int i);
    void setOffset(double value) { offset_ = value; }
    double getOffset() const { return offset_; }
    double getVelocity() const { return velocity_; }
    std::optional<int> getFrontIndex() const { return front_; }
    std::optional<int> getSnapTarget() const { return snapTarget_; }
    bool isManagedBySlider(const std::shared_ptr<CompCardV3>& card) const;
    bool isDragAndDropEnabled() const { return dnd_; }
    void snapTo(int i);
    void snapToEnd();
    void snapToEndFast();
    void enableDragAndDrop() { setDragAndDrop(true); }
    void disableDragAndDrop() { setDragAndDrop(false); }
    void update(const Update& params) { setDragAndDrop(!params.nodnd); }
    void refreshSlider();
    void blendCardsOut(std::function<void()> onDone);
    void enter();
    void exit();
    void destroy() { exit(); }

    const common::DropContainerPtr& asDropContainer() const { return container_; }

private:
    struct Entry {
        std::shared_ptr<CompCardV3> card;
        bool managed = false;
        // A card given as a record, whose widget the slider builds, reuses and gives back.
        game::CardPtr record;
    };
    struct Sample {
        double x = 0, y = 0, time = 0;
    };

    void build(const Options& options);
    void buildContainer();
    void setDragAndDrop(bool on);
    std::vector<double> cardXs() const;
    std::optional<int> insertionIndexAt(platform::display::Point content) const;
    std::optional<int> cardUnder(platform::display::Point content) const;
    platform::display::Point toSliderLocal(platform::display::Point content) const;
    // The slider's own box in content coordinates (its layout box, not the bounds of its cards).
    platform::draw::Bounds frameBounds() const;
    // Gives the cards given as records within `keptBeyondArc` of the arc their widgets (a few a
    // frame, the middle first) and takes back those of the cards further away; whether any changed.
    bool recycle();
    std::string kindOf(const game::CardPtr& record) const;
    void forEachWidget(const std::function<void(CompCardV3&)>& action) const;
    double hoverWidth() const;
    void insertAt(const std::shared_ptr<CompCardV3>& card, bool managed);
    void straighten(const std::shared_ptr<CompCardV3>& card);
    void takeWidthFrom(const std::shared_ptr<CompCardV3>& card, bool dropped);
    void frame();
    void followHover(double t, bool& holding);
    // Whether a card moved, turned visible or hidden.
    bool layout(double t);
    void wake();
    void sleep();
    void snap();
    void onTouch(const platform::display::TouchEvent& event);
    void moved(const platform::display::TouchEvent& event);
    void startDrag(int index, const platform::display::TouchEvent& event);
    void releaseFocus(int touchId);
    void onDragOver(const common::DragOver& over);
    common::DragItemPtr onDropedItem(const common::DragItemPtr& item);
    void dragCancelled(const common::DragItemPtr& item, const Value& message);
    void dragSucceeded(const common::DragItemPtr& item, const common::DragItemPtr& replacement);
    // Removes the widgets of up to `cardsRemovedAFrame` retiring cards; again next frame while any are left.
    void removeRetiringCards();

    std::weak_ptr<CompCardslider2> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<platform::display::Group> layer_;
    common::DropContainerPtr container_;
    common::DropRegistration registration_;
    std::vector<Entry> cards_;
    CardMaker maker_;
    // Widgets of cards given as records that scrolled away, hidden in the card layer, by kind.
    std::map<std::string, std::vector<std::shared_ptr<CompCardV3>>> spare_;
    // Cards taken out by `destroyAllCards` whose hidden widgets are still to be removed.
    std::vector<std::shared_ptr<CompCardV3>> retiring_;
    platform::runtime::Lifetime retirement_;
    double offset_ = createdOffset;
    double velocity_ = 0;
    std::optional<int> front_;
    bool touching_ = false;
    Gesture gesture_ = Gesture::none;
    std::optional<platform::display::Point> touchStart_;
    std::optional<Sample> lastSample_;
    std::optional<double> lastFrame_;
    double w_ = 0;
    std::weak_ptr<platform::display::DisplayObject> hovered_;
    std::optional<int> gapIndex_;
    double gapWidth_ = 0;
    double settle_ = 0;
    std::optional<int> snapTarget_;
    double snapFactor_ = 1;
    bool dnd_ = true;
    bool entered_ = false;
    bool exited_ = false;
    std::optional<platform::runtime::Lifetime::Id> touchObserver_, frameListener_;
    std::optional<platform::display::HandlerId> touchListener_;
    // The straightening of returned cards, and the fades of `blendCardsOut`.
    platform::runtime::Lifetime rotations_;
    platform::runtime::Lifetime blends_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
