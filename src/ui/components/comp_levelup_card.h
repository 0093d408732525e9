// What a card's level-up brought: the card's new picture almost filling the screen, the title
// "Level up!!" and four rows sliding in one after another, each 500 ms — level, attack, health
// and the skill strength, old value → new value — then a pulsing tap hint with "Tap to
// continue". The skill row shows only when the old card's last ability has a `strength` or a
// `strengthBonusPercent`. A tap on the card dispatches "cardClicked" {sender}. Owned by its view.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/cardmanager.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"

namespace ui::components {

class CompLevelupCard : public qvlib::EventDispatcher {
public:
    static constexpr const char* arrowImage = "assets/gfx/hud/icons/levelup_arrow_icon.png";
    static constexpr const char* fingerBgImage = "assets/gfx/hud/tutorial/hud_tapfeedback01.png";
    static constexpr const char* fingerImage = "assets/gfx/hud/tutorial/hud_tapindicator01.png";
    static constexpr double stepMs = 500;
    static constexpr double hintFadeMs = 200;
    static constexpr double pulseMs = 1000;
    static constexpr double pictureShare = 0.85;
    static constexpr double rowHeight = 50;
    static constexpr double fingerScale = 0.35;
    static constexpr double fingerPulseScale = 0.25;

    enum Row { level, attack, health, skill, rowCount };

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "default.center";
    };
    static std::shared_ptr<CompLevelupCard> create(const Options& options);

    // The skill value a card shows: its last ability's `strength`, or its `strengthBonusPercent`
    // times 100 with at most 14 significant digits and "%"; none with neither.
    static std::optional<std::string> skillText(const Value& card);

    void enter(const Value& oldCard, const Value& newCard);
    void exit();
    void destroy() { exit(); }
    void updateLabels();
    void showTapHelper();

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    pellux::widgets::WidgetPtr row(Row which) const { return rows_[which].group; }
    // The old and the new text of a row.
    std::pair<std::string, std::string> rowTexts(Row which) const;
    bool isTapHintShown() const;
    const std::string& cardImage() const { return image_; }
    // The button that shows the card's picture.
    const pellux::widgets::WidgetPtr& cardButton() const { return cardButton_; }

private:
    struct RowParts {
        pellux::widgets::WidgetPtr group, icon, from, arrow, toIcon, to;
        std::string fromText, toText;
    };
    void build();
    void buildRow(Row which);
    void updateLabel(RowParts& row, bool from, const std::string& text);
    // Shows the new record's picture at its size; answers its shown width (0 without a picture).
    double showCard();
    void step(int index);
    void pulse(bool out);

    std::weak_ptr<CompLevelupCard> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    pellux::widgets::WidgetPtr cardButton_, title_, tapLabel_, fingerBg_, finger_;
    std::array<RowParts, rowCount> rows_{};
    Value old_, new_;
    std::string image_;
    double rowScale_ = 1;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
