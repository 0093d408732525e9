// A developer screen of the card widget: six cards in two rows — an owned card with its stats,
// arrows, in-deck mark and a "NEW" decoration with sparkles; an enemy card; a card the player
// does not know, in black and white; a card piece with its piece overlay; a high-resolution card
// in its info border; and an enemy-mode card with its strip on top and its arrows turned. A tap
// on a card logs "card gallery: cardClicked <n>" (n from 1, in reading order) and opens the
// fullscreen viewer on it, which a further tap closes.
#pragma once

#include <memory>
#include <vector>

#include "qvlib/eventlistener.h"
#include "ui/common/screenhelper.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_cardfullscreen_v3.h"

namespace ui::screens::dev {

class CardGalleryScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.card_gallery";
    // The cards' centres on the screen: three columns, two rows.
    static constexpr double columnX[] = {60, 160, 260};
    static constexpr double rowY[] = {130, 330};

    static std::shared_ptr<CardGalleryScreen> create();
    void enter() override;
    void exit() override;

    const std::vector<std::shared_ptr<components::CompCardV3>>& cards() const { return cards_; }

private:
    void build();
    void add(const Value& options, const game::CardPtr& card);
    void openViewer(const std::shared_ptr<components::CompCardV3>& card);

    std::vector<std::shared_ptr<components::CompCardV3>> cards_;
    std::shared_ptr<components::CompCardfullscreenV3> viewer_;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::dev
