// Small helpers over card records, and the actions the player takes in the fullscreen card
// viewer: selling the shown card, assembling it from its pieces with the completion animation,
// and the two ways of closing the viewer. The actions change the local state at once and send
// the backend command through the card manager without waiting for its answer; removing the
// viewer is the host's task, in the callback.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/cardmanager.h"
#include "qvlib/value.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/comp_not_enough_gems_popup.h"
#include "ui/components/comp_sell_card.h"

namespace util::cardutil {

using Viewer = std::shared_ptr<ui::components::CompCardfullscreenV3>;
using Done = std::function<void(bool)>;
// A way of closing the viewer, calling `onDone` once it has closed.
using Close = std::function<void(const Viewer& viewer, std::function<void()> onDone)>;

// The evolution stage of a card record as 1 to 5: "ES1" .. "ES5" give their number; any other
// value, a record without `evolutionLevel` and no record at all give 1.
int getEvolutionLevel(const Value& card);

// Asks whether to sell the viewer's card (its name and sell price); on yes the sale below. The
// question is removed either way; declining changes nothing and `onDone` is not called. Gives
// the question, none without card data.
std::shared_ptr<ui::components::CompSellCard> sellFullscreenCard(const Viewer& viewer, const Done& onDone);
// The price check of the viewer's piece card: `onDone(true)` when the player can pay, else the
// not-enough-gems popup, whose "Get more" emits "closeCard" on the viewer and opens the premium
// shop. A template without a price assembles nothing. Gives the popup when it shows.
std::shared_ptr<ui::components::CompNotEnoughGemsPopup> completeFullscreenCard(const Viewer& viewer, const Done& onDone);
// The not-enough-gems popup in `parent`: "Get more" runs `beforeShop` (when given) and opens the
// premium shop; either answer removes it. Gives the popup, none when it cannot be made.
std::shared_ptr<ui::components::CompNotEnoughGemsPopup> offerGemShop(const platform::display::GroupPtr& parent,
                                                                     std::function<void()> beforeShop);
// The price check, then the assembly below.
void completeFullscreenCardAndAnimate(const Viewer& viewer, std::function<void()> onDone, const Value& context);
// The sale of the viewer's card once the player agreed: "card_sell", the price to the coins, the
// command, the card out of the collection and every deck, then `onDone(true)`. Nothing without
// card data.
void sellShownCard(const Viewer& viewer, const Done& onDone);
// Whether the player can pay the assembly of the template: its price against the coins or the
// gems by its currency; none (logged) when the template has no price.
std::optional<bool> canPayAssembly(const Value& templateId);
// The assembly after the price check: "card_assemble", the new card from the pieces (charged by
// the card manager), the sell button, the completion animation with `onDone`, and the new card's
// record in the stats box.
void assembleShownCard(const Viewer& viewer, std::function<void()> onDone, const Value& context);

void closeCardAndFadeOut(const Viewer& viewer, std::function<void()> onDone);
// Shrinks onto the target while it still exists, else fades out.
void closeCardAndScaleDown(const Viewer& viewer, const std::weak_ptr<ui::components::CompCardV3>& target,
                           std::function<void()> onDone);

// Wires the viewer as every host does: a tap or "closeCard" shrinks it back onto the tapped card
// (fading out when that card is gone), a confirmed sale fades it out, and the complete button
// assembles under `context`; `onClosed` then removes it. The wiring lives with the viewer's view.
void hostFullscreenCard(const Viewer& viewer, const std::weak_ptr<ui::components::CompCardV3>& tapped,
                        const Value& context, std::function<void()> onClosed);
// The same wiring with the host's own ways of closing: `onTap` for a tap or "closeCard", `onSold`
// after a confirmed sale.
void hostFullscreenCard(const Viewer& viewer, Close onTap, Close onSold, const Value& context,
                        std::function<void()> onClosed);

}  // namespace util::cardutil
