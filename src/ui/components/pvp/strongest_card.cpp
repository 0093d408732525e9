/*
 * Picks a template that can be drawn as a thumbnail out of an opponent's record, and turns such a
 * template into a card shown in a fullscreen viewer.
 */
#include "ui/components/pvp/strongest_card.h"

#include "game/cardmanager.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/components/comp_cardfullscreen_v3.h"

namespace ui::components::pvp {

using qvlib::member;

Value strongestTemplate(const Value& enemy) {
    const Value& id = member(member(member(enemy, "pvp"), "strongestCard"), "template");
    if (id.is_null()) return Value();
    const auto found = server::MetadataManager::getInstance().getCardTemplate(id);
    // A template whose `image` is not a string counts as not found, so a non-null result has an
    // image name.
    if (!found || !member(*found, "image").is_string()) return Value();
    return *found;
}

std::shared_ptr<CompCardfullscreenV3> openTemplateViewer(const Value& cardTemplate, const ViewerAnchor& source,
                                                         std::function<void()> onClosed) {
    const auto card = game::CardManager::getInstance().createEnemyCard({{"card_template_id", member(cardTemplate, "id")}});
    // `onClosed` is dropped unrun here, so a caller has to test the result rather than wait for
    // the close.
    if (!card) return nullptr;
    // No parent: the viewer stands in the HUD's effects layer, centred on the screen.
    FullCardParams params;
    params.options.onlyZoomButton = true;
    return createFullCardWithDefaultScaleBehaviour(params, card, source, std::move(onClosed));
}

}  // namespace ui::components::pvp
