// The info border over a card: a frame in the colours of the card's rarity with the card's name
// and rarity, its race icon, its level with an XP bar and its evolution stage as up to five lit
// points. Owned by its view.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "ui/components/card_decoration.h"
#include "ui/components/comp_progress_bar.h"

namespace ui::components {

class CompCardInfo : public CardDecoration {
public:
    static constexpr int evolutionPoints = 5;

    struct Options {
        platform::display::GroupPtr parent;
        bool showXpBar = true;
        bool showEvolutionLevel = true;
    };
    static std::shared_ptr<CompCardInfo> create(const Options& options);

    // The text key of a rarity ("common" → "Common"); none for a rarity outside the seven.
    static std::optional<std::string> rarityKey(const std::string& rarity);
    // The race icon picture of "Elfen", "Neutral", "Orks" and "Zwerge"; none for another race.
    static std::optional<std::string> raceIcon(const std::string& race);
    // "assets/gfx/hud/cardframe/<rarity>/carddetail_<top|bottom>_<rarity>.png"
    static std::string barPicture(const std::string& rarity, bool top);

    void update(CardParams& params) override;
    void enter() override;
    void exit() override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }

    pellux::widgets::WidgetPtr nameLabel() const { return name_.lock(); }
    pellux::widgets::WidgetPtr rarityLabel() const { return rarity_.lock(); }
    const std::string& rarityText() const { return rarityText_; }
    const std::string& levelTextShown() const { return levelText_; }
    const std::string& topPicture() const { return topPicture_; }
    const std::string& racePicture() const { return racePicture_; }
    std::shared_ptr<CompProgressBar> xpBar() const { return xpBar_.lock(); }
    // How many evolution points are lit.
    int litPoints() const;

private:
    void build(const Options& options);
    pellux::widgets::WidgetPtr bar(bool top, const std::string& picture);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> top_, bottom_, race_, name_, rarity_;
    std::weak_ptr<CompProgressBar> xpBar_;
    std::array<std::weak_ptr<pellux::widgets::Widget>, evolutionPoints> lit_;
    std::string rarityText_, levelText_, topPicture_, racePicture_;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace ui::components
