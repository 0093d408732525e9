// The stats strip across a card's bottom (an enemy card's top): attack, health and one of mana,
// level or evolution stage, the ability strength, and optionally an XP bar with the card's
// level. Changes can count visibly towards the new value, in 17 steps of 10 ms (slow: 31 steps
// of 30 ms), in orange at 0 or below. Owned by its view.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lifetime.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_progress_bar.h"

namespace ui::components {

class CompCardStats : public CardDecoration {
public:
    static constexpr int steps = 17;
    static constexpr double tickMs = 10;
    static constexpr int slowSteps = 31;
    static constexpr double slowTickMs = 30;
    static constexpr double offset = 8;
    static constexpr double iconScale = 0.4;

    struct Options {
        platform::display::GroupPtr parent;
        bool xpBar = true;
        bool enemyMode = false;
        bool showMana = true;
        bool showLevel = false;
        bool showEvolve = false;
    };
    static std::shared_ptr<CompCardStats> create(const Options& options);

    // The values a count from `from` to `to` shows, one per tick.
    static std::vector<double> countSequence(double from, double to, bool slow);

    // The setters take a number or a text; a text that reads as a number counts as one.
    void setAtack(const Value& value, bool animated = false, bool slow = false);
    void setHp(const Value& value, bool animated = false, bool slow = false);
    void setMana(const Value& value, bool animated = false, bool slow = false);
    // Nothing without a value or before a card with an ability strength was shown.
    void setSkill(const Value& value, bool animated = false, bool slow = false);
    void setLevel(const Value& value, bool animated = false);
    void setEvolve(const Value& value, bool animated = false);

    void update(CardParams& params) override;
    void enter() override;
    // Stops every running count where it is.
    void exit() override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }

    enum class Item { attack, health, mana, level, evolve, skill };
    // What the item's label shows and in which colour (null before its first count).
    std::optional<std::string> textOf(Item item) const;
    Value colorOf(Item item) const;
    pellux::widgets::WidgetPtr labelOf(Item item) const;
    pellux::widgets::WidgetPtr iconOf(Item item) const;
    std::shared_ptr<CompProgressBar> xpBar() const { return xpBar_.lock(); }
    const std::string& levelTextShown() const { return levelText_; }

private:
    struct Label {
        std::weak_ptr<pellux::widgets::Widget> label;
        std::weak_ptr<pellux::widgets::Widget> icon;
        std::string style;
        std::string text;
        Value color;  // the style's colour, taken at the first count
        Value shownColor;
        platform::runtime::Lifetime::Id timer = 0;
        std::vector<double> sequence;
        std::size_t next = 0;
    };

    void build(const Options& options);
    void addItem(Item item, const std::string& name, const std::string& style, const std::string& icon,
                 double iconScale = CompCardStats::iconScale);
    void buildSkillIcon(const Value& card);
    void show(Item item, const Value& value, bool animated, bool slow);
    void showText(Label& label, const std::string& text);
    void tick(Item item);
    void moveByOffset(const pellux::widgets::WidgetPtr& widget) const;
    std::string layout(const std::string& name) const { return prefix_ + name; }

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::string prefix_;
    double offset_ = offset;
    bool withXpBar_ = true;
    bool manaShown_ = true;
    bool levelShown_ = false;
    bool evolveShown_ = false;
    std::map<Item, Label> labels_;
    std::weak_ptr<CompProgressBar> xpBar_;
    Value skillStrength_;
    std::string levelText_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
