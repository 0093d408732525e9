// The card widget: a card's picture at the size of "cardv3.cardImage" (90 × 128) with named
// decorations on top of it — the stats strip, the ability arrows, the info border, the large
// decoration, the piece overlay or frame, the in-deck symbol and the pulsing glows. Built empty
// from its options; the card record arrives through `update`. A tap dispatches "cardClicked"
// {sender}; the end of a drag "cardDraged" {success, sender}, the sender being the widget. The
// widget is owned by its view.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/common/dragndrop.h"
#include "ui/components/card_decoration.h"
#include "util/gfxutil.h"

namespace ui::components {

// The timing of a card fade: `time` (the default of the fade when absent) after `delay` ms.
struct CardFade {
    std::optional<double> time;
    double delay = 0;
};

class CompCardV3 : public qvlib::EventDispatcher {
public:
    static constexpr const char* imageLayout = "cardv3.cardImage";
    static constexpr const char* containerEventId = "comp_card_container";
    static constexpr double tapMs = 150;
    static constexpr double tapDistance = 8;
    static constexpr double glowMargin = 18;
    static constexpr double decorationFadeMs = 300;
    static constexpr double pieceOverlayFadeMs = 400;

    // Options (absent: the default named): `layout` ("cardv3.cardImage"), `highRes` (false),
    // `cardKnown` (true), `tutorialIdPrefix`, `cardPiece`, `pieceOverlay`, `stats`, `xpBar`
    // (shown), `enemyMode`, `showMana` (shown), `showLevel`, `showEvolve`, `showArrows`,
    // `cardBorder`, `showXpBarInBorder` (shown), `showEvolutionLevelInBorder` (shown),
    // `largeDecoration`, `txt`, `deckIcon`. The handle shares the ownership of the view.
    static std::shared_ptr<CompCardV3> create(const Value& options, const platform::display::GroupPtr& parent = nullptr);

    // The picture name for the two flags: the record's `image`, or its black-and-white, thumbnail
    // or black-and-white thumbnail variant.
    static std::string pictureOf(const Value& card, bool highRes, bool known);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    using Fade = CardFade;
    void fadeInCard(const Fade& params = {});
    void fadeOutCard(const Fade& params = {});
    // The card copies `source`'s alpha at once and, while entered, on every frame.
    void setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source);
    // Nothing, and no callback, without such a decoration.
    void fadeInDecoration(const std::string& name, std::optional<double> time = std::nullopt,
                          std::function<void()> onComplete = nullptr);
    void fadeOutDecoration(const std::string& name, std::optional<double> time = std::nullopt,
                           std::function<void()> onComplete = nullptr);
    void fadeOutCardpieceOverlay(const Fade& params = {}, std::function<void()> onDone = nullptr);

    // "red" → "glowRed"; "gold" → "glowGold"; any other colour → "glowBlue". One per name.
    void startGlow(const std::string& colour = "");
    void stopGlow();

    // Forwarded to the stats strip; nothing without one.
    void setAttack(const Value& value, bool animated = false, bool slow = false);
    void setHp(const Value& value, bool animated = false, bool slow = false);
    void setMana(const Value& value, bool animated = false, bool slow = false);
    void setSkill(const Value& value, bool animated = false, bool slow = false);
    void setEvolve(const Value& value, bool animated = false);
    // The setter of that name ("setAttack", "setHp", "setMana", "setSkill", "setEvolve"), called
    // with (value, animated); none for any other name.
    using Setter = std::function<void(const Value& value, bool animated)>;
    std::optional<Setter> findSetter(const std::string& name);

    void addDecoration(const Value& options);
    // Keeps the decoration under the name at the layer; a decoration held there is removed first.
    void putDecoration(const std::string& name, const DecorationPtr& decoration, int layer = 0);
    void removeDecoration(const std::string& name);
    DecorationPtr getDecoration(const std::string& name) const;
    const std::map<std::string, DecorationPtr>& getAllDecorations() const { return decorations_; }
    template <typename T>
    std::shared_ptr<T> getDecorationAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getDecoration(name));
    }

    // The card picture's content area; none without a picture (a warning is logged).
    std::optional<util::gfxutil::ContentArea> getContentArea() const;
    double getWidth() const;
    double getHeight() const;
    const game::CardPtr& getCardData() const { return card_; }
    pellux::widgets::WidgetPtr getCard() const { return picture_.lock(); }
    bool hasPlaceholder() const { return !placeholder_.expired(); }
    const std::string& shownPicture() const { return pictureName_; }

    // Drag-item side.
    std::string getDragNDropType() const;
    void objectDragged(bool success);
    void dragEnded(bool success);
    // The item record the drag-and-drop controller takes.
    common::DragItemPtr asDragItem();
    // The card widget that offered the item; none for another item.
    static std::shared_ptr<CompCardV3> fromDragItem(const common::DragItemPtr& item) {
        return item ? std::dynamic_pointer_cast<CompCardV3>(item->owner.lock()) : nullptr;
    }

    void setEmitClickEvent(bool flag) { emitClick_ = flag; }
    bool getEmitClickEvent() const { return emitClick_; }
    bool onTouch(const platform::display::TouchEvent& event);

    void update(CardParams params);
    void update(const game::CardPtr& cardData);
    // Renews the in-deck symbol.
    void update();
    void enter();
    void exit();
    void destroy() { exit(); }

private:
    void build(const Value& options);
    void setCard(const game::CardPtr& card);
    void updateDecorations(CardParams& params);
    void restack();
    void watchAlphaSource();
    void fadeDecoration(const std::string& name, double alpha, std::optional<double> time,
                        std::function<void()> onComplete);

    std::weak_ptr<CompCardV3> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<platform::display::DisplayObject> placeholder_;
    std::weak_ptr<pellux::widgets::Widget> picture_;
    std::string pictureName_;
    game::CardPtr card_;
    bool highRes_ = false;
    bool known_ = true;
    bool emitClick_ = true;
    std::string tutorialIdPrefix_;
    std::map<std::string, DecorationPtr> decorations_;
    std::map<std::string, int> layers_;
    std::optional<double> touchStart_;
    platform::display::Point touchPoint_;
    bool moved_ = false;
    std::optional<platform::display::HandlerId> touchListener_;
    std::weak_ptr<platform::display::DisplayObject> alphaSource_;
    platform::runtime::Lifetime::Id alphaWatch_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
