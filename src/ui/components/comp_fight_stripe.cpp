/*
 * Builds one player's stripe from placeholder parts, which `update` later replaces with the real
 * name and portrait. The enemy flag only selects the layout names.
 */
#include "ui/components/comp_fight_stripe.h"

#include "ui/components/card_decoration.h"

namespace ui::components {

std::shared_ptr<CompFightStripe> CompFightStripe::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    const auto stripe = view->own(std::make_shared<CompFightStripe>());
    stripe->view_ = view;
    stripe->build(options.enemy);
    return stripe;
}

void CompFightStripe::build(bool enemy) {
    const auto view = view_.lock();
    const std::string prefix = enemy ? "fightStripe.Player2" : "fightStripe.Player1";
    card_parts::container(view, prefix + "Stripe1", std::string(separatorImg));
    card_parts::container(view, prefix + "Stripe2", std::string(separatorImg));
    portrait_ = card_parts::container(view, prefix + "Img", std::string(placeholderImg));
    // Made after the portrait, so that the frame is drawn over it.
    card_parts::container(view, prefix + "hud", std::string(frameImg));
    name_ = card_parts::label(view, prefix + "Name", nameStyle,
                              {{"renderer", "pellux-ui-lib.renderer.shadowedlabelrenderer"}, {"txt", placeholderName}});
}

// An absent field leaves its part as it is.
void CompFightStripe::update(const Params& params) {
    if (params.playerName) card_parts::setText(name_.lock(), *params.playerName);
    if (!params.playerImage) return;
    const auto portrait = portrait_.lock();
    if (!portrait) return;
    card_parts::setImage(portrait, *params.playerImage);
    const double width = portrait->width();
    const double height = portrait->height();
    // Fits the new image into a square of 40: an image of 80 by 50 gets the scales 0.5 and 0.8.
    // The size is read after the image is set, since the factors depend on the new picture.
    if (width > 0) portrait->xScale = portraitSize / width;
    if (height > 0) portrait->yScale = portraitSize / height;
}

}  // namespace ui::components
