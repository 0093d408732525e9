/*
 * Marks a drawn quest reward on a copy before it is shown: the type text decides which marks
 * apply, the user's cards and the card pool supply their values, and a card that is kept is
 * created at once. The caller's reward stays unmarked, so later steps must work on the returned
 * copy.
 */
#include "ui/screens/quest/quest_rewards.h"

#include <string>

#include "game/cardmanager.h"
#include "game/questhelper.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"

namespace ui::screens::quest {

namespace {

using qvlib::member;
using qvlib::numberOr;

std::string typeOf(const Value& reward) { return qvlib::stringField(reward, "type"); }

// Held pieces are looked up by a text key, so the numeric id 12 becomes "12".
std::string keyOf(const Value& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }

// The piece just drawn counts on top of those held: with 10 needed, 9 held gives true and 8 gives
// false. An unknown template, or one without a positive `pieces`, gives false.
bool completesCard(const Value& templateId) {
    const auto cardTemplate = server::MetadataManager::getInstance().getCardTemplate(templateId);
    if (!cardTemplate) return false;
    const double held = numberOr(member(game::UserManager::getInstance().getCardPieces(), keyOf(templateId)), 0);
    const double needed = numberOr(member(*cardTemplate, "pieces"), 0);
    return needed > 0 && held + 1 >= needed;
}

}  // namespace

Value rewardTemplate(const Value& reward) {
    const Value& card = member(reward, "card");
    return card.is_null() ? member(reward, "card_template_id") : card;
}

Value markReward(const Value& reward) {
    Value marked = reward;
    const std::string type = typeOf(reward);
    // A substring test: "Card" and "Cardpiece" both match, while "Money" does not and returns with
    // `isCard` as its one mark.
    marked["isCard"] = type.find("Card") != std::string::npos;
    if (marked["isCard"] != true) return marked;
    const Value templateId = rewardTemplate(reward);
    marked["isNewCard"] = !game::UserManager::getInstance().knowsCard(templateId);
    marked["autosell"] = game::QuestHelper::isCardPoolFull();
    // Only a whole card becomes a card in the list; pieces and pool slots are counted elsewhere.
    if (type == "Card" && marked["autosell"] != true) {
        pellux::widgets::UiEvent event{};
        event.type = "game";
        event.sourceRecord = {{"eventid", "quest_reward_card"}};
        pellux::widgets::UiEvents::getInstance().fire(event);
        marked["tmpId"] = game::CardManager::getInstance().createNewCard(templateId);
    }
    if (type == "Cardpiece") marked["mergable"] = completesCard(templateId);
    return marked;
}

bool isKeptCard(const Value& marked) { return typeOf(marked) == "Card" && member(marked, "autosell") != true; }

}  // namespace ui::screens::quest
